#!/bin/sh
# Builds the program (installing what is missing) and runs it with the given arguments.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTRIN_TESTS=OFF -DPLOTRIN_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target plotrin plotrin-fenster
exec build/frontends/plotrin "$@"
