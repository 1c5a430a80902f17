#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer, UBSan) and runs its targets,
# one at a time:
#   scripts/fuzz.sh replay          every seed of tests/fuzz/corpus/<target>/, then each
#                                   target for 5 s; fails on any finding
#   scripts/fuzz.sh long SECONDS [TARGET...]
#                                   each target (or those named) for SECONDS under nice, on
#                                   a corpus kept in build/fuzz/corpus/ (seeded from the
#                                   tree), with a table of executions, coverage, corpus size
#                                   and findings
# Findings land in build/fuzz/findings/<target>/. FUZZ_SKIP_BUILD=1 skips the build, for a
# caller that built the preset itself (under the shared build lock, say).
set -uo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  replay) seconds=5 ;;
  long) seconds=${2:-}
        [[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 long SECONDS" >&2; exit 2; } ;;
  *) echo "usage: $0 replay | long SECONDS" >&2; exit 2 ;;
esac

shift $(( $# < 2 ? $# : 2 ))

if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  { cmake --preset fuzz >/dev/null && cmake --build --preset fuzz; } || exit 1
fi

out=build/fuzz
seeds=tests/fuzz/corpus
targets=$(sed -n '/^set(KIT_FUZZ_TARGETS/,/)/{s/^set(KIT_FUZZ_TARGETS//;s/)//;p}' \
          tests/fuzz/CMakeLists.txt)
[ "$mode" = long ] && [ $# -gt 0 ] && targets="$*"
# The fake host's folders go here, so that a crashed input leaves nothing in /tmp.
export TMPDIR=$PWD/$out/tmp
mkdir -p "$TMPDIR"

status=0
rows=()
for t in $targets; do
  bin=$out/tests/fuzz/fuzz_$t
  findings=$out/findings/$t
  mkdir -p "$findings"
  if [ "$mode" = replay ]; then
    work=$(mktemp -d "$TMPDIR/corpus-$t-XXXXXX")
    nice_cmd=()
  else
    work=$out/corpus/$t
    mkdir -p "$work"
    nice_cmd=(nice -n 19)
  fi
  log=$out/fuzz-$t.log
  before=$(find "$findings" -type f | wc -l)

  if [ "$mode" = replay ]; then
    # Each seed once, as a plain run of the program's code.
    if ! "$bin" -artifact_prefix="$findings/" "$seeds/$t"/* >"$log" 2>&1; then
      echo "fuzz: $t: a seed fails; see $log" >&2
      status=1
      continue
    fi
  fi
  # New inputs go to the first folder only: the seeds in the tree stay as they are.
  "${nice_cmd[@]}" "$bin" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "$seeds/$t" >"$log" 2>&1
  rc=$?
  [ "$mode" = replay ] && rm -rf "$work"

  found=$(( $(find "$findings" -type f | wc -l) - before ))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  if [ $rc -ne 0 ] || [ "$found" -gt 0 ]; then
    echo "fuzz: $t: finding (exit $rc); input in $findings/, log in $log" >&2
    status=1
  fi
  rows+=("| $t | ${runs:-?} | ${cov:-?} | ${ft:-?} | ${corp:-?} | $found |")
  echo "fuzz: $t: ${runs:-?} executions, cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?}, findings $found"
done

echo
echo "| Target | Executions | cov | ft | Corpus | Findings |"
echo "|---|---:|---:|---:|---:|---:|"
printf '%s\n' "${rows[@]}"
exit $status
