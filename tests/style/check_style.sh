#!/usr/bin/env bash
# The house style: every C++ file as the committed .clang-format lays it
# out, and every shell script clean under shellcheck.
# Usage: check_style.sh [cpp|sh]   (both when no argument)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$top"
what=${1:-all}
status=0

need() { command -v "$1" >/dev/null || { echo "FAIL: $1 is not installed" >&2; exit 1; }; }

if [ "$what" != sh ]; then
    need clang-format
    mapfile -t sources < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
    if ! clang-format --dry-run --Werror "${sources[@]}"; then
        echo "FAIL: run clang-format -i on the files above" >&2
        status=1
    fi
fi
if [ "$what" != cpp ]; then
    need shellcheck
    mapfile -t scripts < <(find scripts tests bench tools -name '*.sh' | sort)
    shellcheck .ci/run "${scripts[@]}" || status=1
fi
exit "$status"
