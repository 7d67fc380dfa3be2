#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): every target, or those
# named in $BUILD_TARGETS and what they link. The build runs as many jobs as
# $CMAKE_BUILD_PARALLEL_LEVEL says, else one per processor this process may
# use (nproc); "cmake --build --parallel" without a number would leave the
# count to ninja and ignore the variable.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
ci=()
# CI's builds are never stepped through: line tables alone, enough for a backtrace
[ "${CI:-}" != true ] || ci=(-DTARIFF_WERROR=ON -DTARIFF_LINE_TABLES=ON)
cmake -S . -B "$build" "${generator[@]}" "${ci[@]}" "$@" >/dev/null
targets=()
for target in ${BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(scripts/jobs)" "${targets[@]}"
