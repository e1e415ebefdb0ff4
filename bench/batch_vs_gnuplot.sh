#!/usr/bin/env bash
# Batch export against gnuplot: 8 curves x 100 points, spline curves, format 3 (\emline) with
# the curves cut around the points, written by `plotrin --export`; gnuplot writes a pict2e
# picture of the same curves (csplines, 600 samples). Both run in turn, RUNS times each; the
# medians of wall and CPU time (user + system) and their ratio gnuplot / plotrin are printed.
#
#   bench/batch_vs_gnuplot.sh [PLOTRIN] [RUNS] [POINTS]
#       (defaults: build/frontends/plotrin, 41, 100)
#
# POINTS sets the points per curve: the same waves sampled more densely over the same range,
# with the configuration's capacity for measurement points raised to match.
# Peak memory of one run of each is printed too when /usr/bin/time is there.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
plotrin=$(realpath "${1:-$here/build/frontends/plotrin}")
runs=${2:-41}
points=${3:-100}
[[ -x $plotrin ]] || { echo "no program at $plotrin (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The data: 8 curves of POINTS points, each a smooth wave of its own with a little jitter.
awk -v n="$points" 'BEGIN {
    printf "8\r\n";
    for (k = 0; k < 8; ++k) {
        for (copy = 0; copy < 2; ++copy) {     # the measured points, then the support points
            printf "%d\r\n", n;
            for (i = 0; i < n; ++i) {
                x = i * 100 / n;
                y = 10 * k + 5 * sin(x / (4 + k)) + ((i * 37 + k * 11) % 7) / 10;
                printf "%.6g,%.2f\r\n", x, y;
            }
        }
        printf "2\r\nKurve %d\r\n\\boldmath$\\odot$\r\n1.15\r\n", k + 1;
    }
    printf "x\r\ny\r\nBatch gegen gnuplot\r\n";
}' > kurven.pld

# The default configuration, with format 3 and the gaps around the points switched on, and
# room for POINTS measurement points.
awk -v n="$points" 'function setze(anfang, wert) { if (index($0, anfang) == 1) naechste = wert }
     naechste != "" { print naechste "\r"; naechste = ""; next }
     { print; setze("Latex-Datei mit Kurven-Punkten", "3");
       setze("Entfernen der Kurve", "1"); setze("Entfernung der Kurve", "1");
       if (n > 100) setze("Anzahl der maximalen Me", n) }' \
    "$here/tests/files/fixtures/standard.cfg" > plotrin.cfg

# The same curves for gnuplot: the measured points of each curve (the first of its two
# blocks of points) as one data block.
awk -F, -v n="$points" '/^[0-9.e+-]+,/ { if (int(i / n) % 2 == 0) print $1 + 0, $2 + 0; i++; if (i % (2 * n) == n) printf "\n\n" }' \
    kurven.pld > messpunkte.dat
cat > kurven.gp <<'EOF'
set terminal pict2e size 14cm,9cm
set output 'kurven_gnuplot.tex'
set samples 600
plot for [k=0:7] 'messpunkte.dat' index k smooth csplines notitle, \
     for [k=0:7] 'messpunkte.dat' index k with points notitle
EOF

run_plotrin=("$plotrin" --export kurven.pld)
run_gnuplot=(gnuplot kurven.gp)
"${run_plotrin[@]}"
[[ -s kurven.tex ]] || { echo "plotrin wrote no kurven.tex" >&2; exit 1; }
have_gnuplot=1
if ! command -v gnuplot >/dev/null; then
    echo "gnuplot is not installed: plotrin alone is timed." >&2
    have_gnuplot=0
else
    "${run_gnuplot[@]}"
fi

# A run's wall time from the shell's microsecond clock (no subshell between the two
# readings), its CPU time (ms resolution) from `time`; one line "wall user system" a run.
TIMEFORMAT='%3U %3S'
timed() {
    local out=$1 start
    shift
    start=$EPOCHREALTIME
    { time "$@" >/dev/null 2>&1; } 2>>"$out.cpu"
    echo "$start $EPOCHREALTIME" >>"$out.wall"
}
for ((i = 0; i < runs; ++i)); do
    timed plotrin "${run_plotrin[@]}"
    if ((have_gnuplot)); then
        timed gnuplot "${run_gnuplot[@]}"
    fi
done
for tool in plotrin gnuplot; do
    [[ -f $tool.wall ]] && paste -d' ' <(awk '{ printf "%.6f\n", $2 - $1 }' $tool.wall) $tool.cpu > $tool.times
done

# median FILE COLUMN_EXPRESSION: the median in milliseconds.
median() {
    awk "{ print ($2) * 1000 }" "$1" | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
peak() {
    if [[ -x /usr/bin/time ]]; then
        /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1
    else
        echo '?'
    fi
}

pw=$(median plotrin.times '$1'); pc=$(median plotrin.times '$2 + $3')
printf 'points per curve: %d; runs: %d each, interleaved\n' "$points" "$runs"
printf 'plotrin --export: wall %6.2f ms  cpu %6.2f ms  peak %s kB\n' "$pw" "$pc" "$(peak "${run_plotrin[@]}")"
if ((have_gnuplot)); then
    gw=$(median gnuplot.times '$1'); gc=$(median gnuplot.times '$2 + $3')
    printf 'gnuplot pict2e:   wall %6.2f ms  cpu %6.2f ms  peak %s kB\n' "$gw" "$gc" "$(peak "${run_gnuplot[@]}")"
    awk -v pw="$pw" -v pc="$pc" -v gw="$gw" -v gc="$gc" 'BEGIN {
        cpu = (pc > 0) ? sprintf("%.2fx", gc / pc) : "(plotrin below the clock)"
        printf "ratio gnuplot / plotrin: wall %.2fx  cpu %s\n", gw / pw, cpu }'
fi
