#!/bin/sh
# Builds and runs the whole test suite (installing what is missing).
# test.sh --sanitize builds it with AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh test
dir=build
flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTRIN_TESTS=ON -DPLOTRIN_BENCH=ON"
if [ "${1:-}" = --sanitize ]; then
    dir=build-sanitize
    flags="-DCMAKE_BUILD_TYPE=Debug -DPLOTRIN_SANITIZE=ON -DPLOTRIN_TESTS=ON -DPLOTRIN_BENCH=OFF"
fi
cmake -S . -B "$dir" $flags >/dev/null
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
