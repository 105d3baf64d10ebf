#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests.  Usage: ./test.sh [release|asan|tsan] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=${1:-release}
case $preset in
    release | asan | tsan) ;;
    *) echo "Usage: ./test.sh [release|asan|tsan] [ctest options]" >&2; exit 2 ;;
esac

install_packages play test
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
