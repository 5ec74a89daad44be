#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for what is asked, and nothing else:
# when everything is there it does nothing.
#
#   scripts/install-deps.sh [play] [test] [package]     (default: play)
#
#   play      build and play the game (the play command)
#   test      also the tests, benchmarks and fuzz targets (the test command)
#   package   also build, check and unpack the Debian package (the package command)
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config          # the build
  qt6-base-dev libsdl2-mixer-dev            # the window and the sound
  qt6-tools-dev qt6-l10n-tools              # the translations (lrelease, lupdate)
  libxcb1-dev libxcb-shm0-dev               # frames the X server reads from the game
  libglib2.0-dev                            # the event loop under Qt's
  fonts-ipafont-gothic                      # the game's Japanese fonts
)
test=(
  libgtest-dev libbenchmark-dev             # tests and benchmarks
  xvfb xauth                                # a display for the window benchmarks
  pulseaudio pulseaudio-utils               # a sound server of the sound tests' own
  pipewire pipewire-pulse wireplumber       # the desktop's sound server, of the tests' own too
  dbus-daemon                               # the message bus its session manager runs on
  libpipewire-0.3-dev                       # the benchmark's recorder of what is heard on it
  clang libclang-rt-14-dev                  # the fuzz targets
  desktop-file-utils                        # checks the desktop entry
  weston qt6-wayland                        # a Wayland compositor, and Qt's way to it
  xdotool x11-utils imagemagick             # drive, inspect and photograph the desktop
  icewm                                     # a window manager, as a player's desktop has
  at-spi2-core python3-pyatspi              # a screen reader's view: the AT-SPI bus and a client
  orca speech-dispatcher espeak-ng          # the screen reader itself, and what it speaks with:
  speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins  # espeak-ng, into the sound server
)
package=(
  dpkg-dev debhelper fakeroot               # builds the .deb
  lintian                                   # checks it
  appstream desktop-file-utils              # checks its metadata and desktop entry
  man-db                                    # checks its manual pages
)

packages=("${play[@]}")
for group in "$@"; do
  case $group in
    play) ;;
    test) packages+=("${test[@]}") ;;
    package) packages+=("${package[@]}") ;;
    *) echo "usage: $0 [play] [test] [package]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# A package asked for by two groups is installed once.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk 'NF && !seen[$0]++')

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
