#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, only when
# one is missing. Never asks a question: safe on CI and fresh machines.
set -euo pipefail

packages=(
  g++ cmake make pkg-config ccache clang clang-format
  libxml2-dev libxml2-utils zlib1g-dev libminizip-dev libcrypto++-dev
  libcurl4-openssl-dev libicu-dev uuid-dev
  googletest libgtest-dev
  python3 python3-olefile python3-cryptography python3-docx python3-openpyxl
  zip unzip
  # Graphics: fonts through FreeType, raster codecs, and the oracles that check them.
  libfreetype-dev libpng-dev libjpeg62-turbo-dev libgif-dev libtiff-dev
  python3-pil python3-fonttools libopenjp2-tools icu-devtools
  fonts-liberation fonts-dejavu-core fonts-crosextra-carlito fonts-crosextra-caladea
  fonts-noto-cjk fonts-opensymbol
  # LibreOffice opens our outputs in a few oracle tests.
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui libreoffice-math-nogui
)
if [[ "${DORVEX_SETUP_RUNTIME_ONLY:-0}" == 1 ]]; then
  packages=(g++ cmake make pkg-config ccache libxml2-dev zlib1g-dev libminizip-dev
            libcrypto++-dev libcurl4-openssl-dev libicu-dev uuid-dev
            libfreetype-dev libpng-dev libjpeg62-turbo-dev libgif-dev libtiff-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}" >&2
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
