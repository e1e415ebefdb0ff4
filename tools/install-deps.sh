#!/bin/sh
# Installs the Debian packages that building, running and testing need, when they are missing.
# Usage: tools/install-deps.sh [run|test|fuzz]
set -eu
need="g++ cmake pkg-config make libpng-dev libsixel-dev libsdl2-dev"
if [ "${1:-run}" = test ]; then
    need="$need libgtest-dev libgmock-dev libbenchmark-dev libgsl-dev texlive-latex-base \
texlive-latex-recommended texlive-pictures texlive-luatex texlive-lang-german poppler-utils"
fi
if [ "${1:-run}" = fuzz ]; then
    need="$need clang libclang-rt-14-dev"  # libFuzzer and the sanitizers' runtime
fi
missing=""
for pkg in $need; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
