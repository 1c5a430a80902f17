#!/usr/bin/env bash
# The kit's performance figures in one run, printed side by side with their yardsticks:
#   scripts/bench.sh [runs]   (default 3; each start-up figure is the median of the runs)
# - the long-press hook's cost per mouse message against a bare pass-through (native);
# - each window program's start-up under Wine (64-bit build, virtual controllers), less the
#   waits its protocol mandates, against a minimal window program's start;
# - the manager's Apply against the sum of its mandated waits;
# - the size and the imported DLLs of each shipped 32-bit file.
# It prints figures and checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
scripts/deps.sh >/dev/null

echo "== long-press hook, per mouse message (native, -O2)"
[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
cmake --build --preset native --target bench_longtap >/dev/null
build/native/longtap/bench_longtap --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ { printf "  %-24s %8s %s\n", $1, $2, $3 }'

echo "== start-up under Wine ($runs runs each, median, 64-bit build)"
{ cmake --preset win64 && cmake --build --preset win64; } >/dev/null
. scripts/wine-env.sh
kit_wine_arch win64
trap kit_cleanup EXIT
kit_display force
kit_wine_prefix "$KIT_BUILD/win64/bench-prefix"
# Wine's drive Z: is the unix root.
zpath() { echo "Z:${1//\//\\}"; }
figures=$("$KIT_WINE" "$KIT_BUILD/win64/bin/startbench.exe" "$(zpath "$KIT_BUILD/win64/dist")" \
  "$(zpath "$KIT_BUILD/win64/bin")" "$runs" | tr -d '\r')
kit_cleanup
fig() { awk -v k="$1" '$1 == k { print $2 }' <<<"$figures"; }
minimal=$(fig minwin.start)
printf "  %-10s %10s %10s %10s %10s %8s\n" program window waits own minimal ratio
for p in touchman touchacc touchcal; do
  start=$(fig "$p.start") waits=$(fig "$p.waits")
  awk -v p="$p" -v s="$start" -v w="$waits" -v m="$minimal" 'BEGIN {
    printf "  %-10s %8d ms %8d ms %8d ms %8d ms %7.2fx\n", p, s, w, s - w, m, (s - w) / m }'
done
awk -v a="$(fig touchman.apply)" -v w="$(fig touchman.apply.waits)" 'BEGIN {
  printf "== Apply, two controllers: %d ms against %d ms of mandated waits (+%.1f%%)\n",
    a, w, 100 * (a - w) / w }'

echo "== shipped files (build/win32/dist)"
for f in build/win32/dist/*.exe build/win32/dist/*.dll; do
  [ -f "$f" ] || continue
  imports=$(i686-w64-mingw32-objdump -p "$f" | awk '/DLL Name:/ { print $3 }' | sort -u | paste -sd' ')
  printf "  %-14s %9d bytes  %s\n" "$(basename "$f")" "$(stat -c %s "$f")" "$imports"
done
