#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
ci=()
[ "${CI:-}" != true ] || ci=(-DTARIFF_WERROR=ON)
cmake -S . -B "$build" "${generator[@]}" "${ci[@]}" "$@" >/dev/null
cmake --build "$build" --parallel
