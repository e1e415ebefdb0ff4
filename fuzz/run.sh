#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60) on a copy of its seed corpus with its dictionary.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]     targets: data_file_reader config_reader key_decoder
# A finding is left as build-fuzz/findings/<target>/crash-*; the run then fails.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-"data_file_reader config_reader key_decoder"}
dir=build-fuzz
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPLOTRIN_FUZZ=ON -DPLOTRIN_TESTS=OFF -DPLOTRIN_BENCH=OFF -DPLOTRIN_WINDOW=OFF >/dev/null
for t in $targets; do
    cmake --build "$dir" -j"$(nproc)" --target "fuzz_$t"
done
status=0
for t in $targets; do
    case $t in
        data_file_reader) seeds=data_file dict=data_file.dict ;;
        config_reader) seeds=config dict=config.dict ;;
        key_decoder) seeds=key_decoder dict=key_decoder.dict ;;
        *) echo "unknown target: $t" >&2; exit 2 ;;
    esac
    # The corpus grows while fuzzing; the repository keeps only its small seeds.
    work="$dir/corpus/$t"
    findings="$dir/findings/$t"
    mkdir -p "$work" "$findings"
    cp fuzz/corpus/"$seeds"/* "$work"/
    echo "fuzz_$t: $seconds s"
    if ! "$dir/fuzz/fuzz_$t" "$work" -dict="fuzz/$dict" -max_total_time="$seconds" -max_len=8192 \
        -rss_limit_mb=1024 -artifact_prefix="$findings/" -print_final_stats=1 2>"$dir/$t.log"; then
        tail -n 40 "$dir/$t.log" >&2
        status=1
    else
        grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$dir/$t.log" || true
    fi
done
exit $status
