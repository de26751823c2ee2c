#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Hullcat need.
# Only packages that are missing are installed; the package lists are refreshed
# once, and only when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libpng-dev libfreetype-dev zlib1g-dev
  fonts-dejavu-core xfonts-terminus
  # A private X server, a window manager on it and a driver of its pointer and keys,
  # for the tests (and the idle measure) of the real window; the checker of the
  # desktop entry.
  xvfb xauth xdotool x11-utils openbox libx11-dev desktop-file-utils
  # Python with a JSON Schema validator and a headless browser, for the tests of the
  # export's files and its web page.
  python3 python3-jsonschema chromium
  # clang with libFuzzer and its sanitizers, for `make fuzz`.
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
