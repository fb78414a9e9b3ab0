#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Idempotent: asks apt only for what is missing; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config make
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libpng-dev
  libcairo2-dev libpango1.0-dev
  libcurl4-openssl-dev zlib1g-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev libglpk-dev
  libx11-dev libxtst-dev
  xvfb xauth fonts-dejavu-core desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
