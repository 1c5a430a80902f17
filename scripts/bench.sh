#!/usr/bin/env bash
# The kit's performance figures in one run, each beside its yardstick and its goal:
#   scripts/bench.sh [runs] [clicks]   (defaults 3 and 1000)
# - each window program's start-up under Wine (virtual controllers), in phases, less the
#   waits its protocol mandates, against a minimal window program's start (median of runs);
# - the long-press hook's cost on the real input path: mouse messages sent with SendInput
#   to a window of a second process, one at a time, with no hook, with a bare WH_MOUSE hook
#   and with longtap.dll installed by the launcher (median and 99th percentile);
# - each program's peak working set at its idle window, beside the minimal window's;
# - the manager's Apply against the sum of its mandated waits;
# - the size and the imported DLLs of each file.
# All of it for the 64-bit build and, where this kernel runs 32-bit programs, for the
# shipped 32-bit build beside it. It prints figures and checks nothing.
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
clicks=${2:-1000}
scripts/deps.sh >/dev/null
. scripts/host32.sh
. scripts/wine-env.sh

arches=(win64)
if kit_host_runs_32bit; then arches+=(win32); fi
trap kit_cleanup EXIT
# Wine's drive Z: is the unix root.
zpath() { echo "Z:${1//\//\\}"; }

declare -A fig
for arch in "${arches[@]}"; do
  { cmake --preset "$arch" && cmake --build --preset "$arch"; } >/dev/null
  kit_wine_arch "$arch"
  kit_display force
  kit_wine_prefix "$KIT_BUILD/$arch/bench-prefix"
  out=$({ "$KIT_WINE" "$KIT_BUILD/$arch/bin/startbench.exe" "$(zpath "$KIT_BUILD/$arch/dist")" \
      "$(zpath "$KIT_BUILD/$arch/bin")" "$runs"
    "$KIT_WINE" "$KIT_BUILD/$arch/bin/hookbench.exe" "$(zpath "$KIT_BUILD/$arch/dist")" \
      "$(zpath "$KIT_BUILD/$arch/bin")" "$clicks"; } 2>/dev/null | tr -d '\r')
  kit_cleanup
  while read -r k v; do [ -n "$k" ] && fig[$arch.$k]=$v; done <<<"$out"
done

# f ARCH KEY: a figure, or "-" when the run gave none.
f() { echo "${fig[$1.$2]:--}"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b <= 0) print "-"; else printf "%.2fx", a / b }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "-"; else print a - b }'; }

echo "== start-up under Wine, ms, median of $runs runs (own: until painted, less the mandated waits)"
printf "  %-6s %-9s %8s %9s %8s %8s %7s %7s %7s %7s %7s %6s\n" build program process \
  framework controls reads waits paint own visible minimal ratio
for arch in "${arches[@]}"; do
  for p in minwin touchman touchacc touchcal; do
    waits=$(f "$arch" "$p.waits"); [ "$p" = minwin ] && waits=0
    own=$(minus "$(f "$arch" "$p.painted")" "$waits")
    visible=$(minus "$(f "$arch" "$p.start")" "$waits")
    printf "  %-6s %-9s %8s %9s %8s %8s %7s %7s %7s %7s %7s %6s\n" "$arch" "$p" \
      "$(f "$arch" "$p.process")" "$(f "$arch" "$p.framework")" "$(f "$arch" "$p.controls")" \
      "$(f "$arch" "$p.reads")" "$waits" "$(f "$arch" "$p.paint")" "$own" "$visible" \
      "$(f "$arch" minwin.painted)" "$(ratio "$own" "$(f "$arch" minwin.painted)")"
  done
done
echo "  goals: touchman <= 1.50x, touchacc <= 1.30x, touchcal <= 1.20x of minwin"

echo "== long-press hook on the input path, us per mouse message, $clicks each (SendInput to receipt)"
printf "  %-6s %-5s %-5s %9s %9s %9s %9s %6s %9s\n" build kind stat none bare kit kit/bare lost goal
for arch in "${arches[@]}"; do
  for kind in click move; do
    for stat in median p99; do
      bare=$(f "$arch" "hook.bare.$kind.$stat") kit=$(f "$arch" "hook.kit.$kind.$stat")
      lost=$(( ${fig[$arch.hook.none.lost]:-0} + ${fig[$arch.hook.bare.lost]:-0} + ${fig[$arch.hook.kit.lost]:-0} ))
      printf "  %-6s %-5s %-5s %9s %9s %9s %9s %6s %9s\n" "$arch" "$kind" "$stat" \
        "$(f "$arch" "hook.none.$kind.$stat")" "$bare" "$kit" "$(ratio "$kit" "$bare")" "$lost" \
        "<= 1.05x"
    done
  done
done

echo "== peak working set at the idle window, KiB"
printf "  %-6s %9s %9s %9s %9s\n" build minwin touchman touchacc touchcal
for arch in "${arches[@]}"; do
  printf "  %-6s %9s %9s %9s %9s\n" "$arch" "$(f "$arch" minwin.peak)" \
    "$(f "$arch" touchman.peak)" "$(f "$arch" touchacc.peak)" "$(f "$arch" touchcal.peak)"
done

echo "== Apply, two controllers, ms"
for arch in "${arches[@]}"; do
  a=$(f "$arch" touchman.apply) w=$(f "$arch" touchman.apply.waits)
  awk -v arch="$arch" -v a="$a" -v w="$w" -v t="$(f "$arch" touchman.apply.timeouts)" 'BEGIN {
    if (a == "-" || w == "-" || a < 0) printf "  %-6s no figure", arch
    else printf "  %-6s %d against %d of mandated waits (+%.1f%%)", arch, a, w, 100 * (a - w) / w
    printf "; runs whose Apply did not end within 60 s: %s\n", t }'
done

echo "== files, bytes"
for arch in "${arches[@]}"; do
  objdump=x86_64-w64-mingw32-objdump
  [ "$arch" = win32 ] && objdump=i686-w64-mingw32-objdump
  for file in "$KIT_BUILD/$arch"/dist/*.exe "$KIT_BUILD/$arch"/dist/*.dll; do
    [ -f "$file" ] || continue
    imports=$($objdump -p "$file" | awk '/DLL Name:/ { print $3 }' | sort -u | paste -sd' ')
    printf "  %-6s %-14s %9d  %s\n" "$arch" "$(basename "$file")" "$(stat -c %s "$file")" "$imports"
  done
done
