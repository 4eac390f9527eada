# shellcheck shell=bash
# The build with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# checks included) and the settings its tests run with; sourced by the test
# command for its second pass and by the stress script.
# shellcheck disable=SC2034  # read by the scripts that source this file
ZZ_SANITIZE_CONFIG=(-DCMAKE_BUILD_TYPE=Debug -DZZ_WERROR=ON -DZZ_SANITIZE=ON -DZZ_BENCH=OFF)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/lsan.supp
export LSAN_OPTIONS
