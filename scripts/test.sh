#!/usr/bin/env bash
# Builds everything and runs every test: the unit, window and Xvfb tests,
# then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checks included).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZZ_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

source scripts/sanitizers.sh
cmake -S . -B build-asan -G Ninja "${ZZ_SANITIZE_CONFIG[@]}"
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")
