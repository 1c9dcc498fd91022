#!/usr/bin/env bash
# Installs the Debian packages the game, the server and the tests need. Safe to run again:
# it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcpp-httplib-dev nlohmann-json3-dev libsimdjson-dev libboost-dev libssl-dev
  libsqlite3-dev libpqxx-dev postgresql libicu-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libunibreak-dev
  xvfb xdotool openbox x11-apps x11-utils imagemagick desktop-file-utils appstream
  fonts-noto-cjk
  python3
  chromium
)
# Node and npm for the console's browser tests: a Node that brings its own npm counts.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
