#!/usr/bin/env bash
# Installs the build tools, builds the library and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs the whole suite; then runs every fuzz
# target briefly; then builds and runs the suite for 32-bit ARM under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ libboost-dev libgtest-dev libbenchmark-dev libphonenumber-dev \
    clang libclang-rt-14-dev >/dev/null
fi

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMNA_SANITIZE=ON -DOMNA_WERROR=ON -DOMNA_BUILD_BENCH=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
bash scripts/fuzz.sh

# The same suite on 32-bit ARM, the platform the library is meant for.
bash scripts/test-arm.sh
