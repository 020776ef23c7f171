#!/usr/bin/env bash
# Cross-builds the library and the whole test suite for 32-bit ARM (armhf) and runs it under
# qemu-user, installing the cross compiler and qemu first when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends \
    g++-arm-linux-gnueabihf qemu-user googletest libboost-dev >/dev/null
fi

cmake -S . -B build/arm -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMNA_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
cmake --build build/arm
ctest --test-dir build/arm --output-on-failure -j "$(nproc)"
