#!/usr/bin/env bash
# Installs what the build and the tests need, from Debian's packages. Does nothing when all of
# it is already there.
set -euo pipefail

packages=(cmake make g++ python3 libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy)
# clang with its runtimes, for libFuzzer and the sanitizers of the fuzz targets.
packages+=(clang libclang-rt-14-dev)
# The game service: HTTP, SQLite, PostgreSQL's client library and, for its tests, Debian's
# PostgreSQL 15 server binaries (the tests start a throwaway cluster; nothing runs as a system
# service), OpenSSL's libcrypto for the tokens' hashes; SQLite's shell, with which a browser
# test sets the day's challenge.
packages+=(pkg-config libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql-15 libssl-dev sqlite3)
# The browser game: Emscripten for the WebAssembly core; for its end-to-end tests the engines a
# phone uses (Chromium; Firefox ESR; WebKitGTK's MiniBrowser with its WebDriver, on a virtual
# X display; PulseAudio for a silent sound output); Node.js with npm for the page (a Node.js
# that already brings npm is kept).
packages+=(emscripten chromium firefox-esr webkit2gtk-driver xvfb xauth pulseaudio)
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The page's npm packages, from the committed lockfile, when they are missing or older than it.
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/web/node_modules/.package-lock.json" ] ||
  [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
  (cd "$root/web" && npm ci --no-audit --no-fund)
fi
