#!/usr/bin/env bash
# Installs the build tools, builds the library and the example host (Release), and runs the
# example host over the sample pages of every locale whose post-processor the library has,
# printing each page's lines before and after post-processing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends cmake ninja-build g++ libboost-dev >/dev/null
fi

cmake -S . -B build/example -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMNA_BUILD_TESTS=OFF >/dev/null
cmake --build build/example --target example_host >/dev/null

for run in sample_en_1:usa sample_en_2:usa sample_ko_1:korea sample_ko_2:korea \
           sample_zh_1:china sample_zh_2:china; do
  ./build/example/examples/example_host "samples/${run%%:*}.rec" "${run##*:}"
done
