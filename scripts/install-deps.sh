#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, and only those
# that are missing: when everything is there it does nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config          # the build
  libgtest-dev libbenchmark-dev             # tests and benchmarks
  qt6-base-dev libsdl2-mixer-dev            # the window and the sound
  fonts-ipafont-gothic                      # the game's Japanese fonts
  xvfb xauth                                # a display for the window benchmarks
  clang libclang-rt-14-dev                  # the fuzz targets
  desktop-file-utils                        # checks the desktop entry
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
