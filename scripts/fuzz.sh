#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every target over its seed corpus and then for a fixed
# time, all targets side by side; fails on any crash, leak, timeout or broken property.
#
#   OMNA_FUZZ_SECONDS   seconds of fuzzing per target (default 30)
#   OMNA_FUZZ_TARGETS   the targets to run (default: all), e.g. "network_search debug_file"
#   OMNA_FUZZ_CORPUS    folder that keeps the inputs each run adds, one subfolder per target
#                       (default: a fresh folder under build/fuzz, emptied first)
#   OMNA_FUZZ_FLAGS     further libFuzzer flags, e.g. "-report_slow_units=1"
# Without clang the step is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed, skipping the fuzz targets"
  exit 0
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"

seconds=${OMNA_FUZZ_SECONDS:-30}
targets=${OMNA_FUZZ_TARGETS:-"record_round_trip plain_strings debug_file network_search
  reject_unreliable post_processing_usa post_processing_korea post_processing_china"}
if [ -n "${OMNA_FUZZ_CORPUS:-}" ]; then
  grown=$OMNA_FUZZ_CORPUS
else
  grown=$build/grown
  rm -rf "$grown"
fi
mkdir -p "$build/artifacts" "$build/logs"

# Largest input per target: a few records for the record targets, two lines' worth of
# text for the search (its cost grows fast with the line length).
max_len() {
  case $1 in
    post_processing_*) echo 34000 ;;
    record_round_trip | reject_unreliable) echo 24000 ;;
    network_search) echo 513 ;;
    *) echo 8192 ;;
  esac
}

pids=()
for t in $targets; do
  mkdir -p "$grown/$t"
  # The grown folder comes first: libFuzzer adds its new inputs there, not to the seeds.
  "$build/fuzz_$t" "$grown/$t" "tests/fuzz/corpus/$t" \
    -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" ${OMNA_FUZZ_FLAGS:-} \
    >"$build/logs/$t.log" 2>&1 &
  pids+=("$!:$t")
done

failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  t=${entry#*:}
  if wait "$pid"; then
    echo "fuzz: $t: $(grep -E '^stat::number_of_executed_units' "$build/logs/$t.log" | awk '{print $2}') executions, no finding"
  else
    echo "fuzz: $t FAILED (log $build/logs/$t.log, input in $build/artifacts/)"
    grep -E 'ERROR|property broken|runtime error|SUMMARY' "$build/logs/$t.log" | head -5 || true
    failed=1
  fi
done
exit "$failed"
