#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named on the command
# line, when missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxlsxwriter-dev fonts-dejavu-core fonts-liberation2 desktop-file-utils dpkg-dev file libxml2-utils
          xvfb xdotool x11-utils openbox lintian qt6-translations-l10n at-spi2-core python3-pyatspi "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
