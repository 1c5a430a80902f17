#!/usr/bin/env bash
# Checks shipped Windows files without running them:
#   check_dist.sh OBJDUMP FORMAT FILE|FOLDER...
# Each FILE, and each program and library of a FOLDER, must be of objdump's FORMAT (pei-i386, pei-x86-64) and import Windows system
# DLLs only; a padlink.dll must export exactly the five device entries, undecorated; a
# longtap.dll exactly openHook and closeHook, undecorated, and fnLongtap, nLongtap and
# CLongtap's constructor and assignment under the compiler's names; a longtap.exe must hold
# the window class and title the manager and the hook look for. Each program's embedded
# manifest asks for its execution level: requireAdministrator for touchman.exe, asInvoker
# for the others.
# Prints one line per problem and exits 1 when there is any.
set -uo pipefail
objdump=$1
format=$2
shift 2

system_dlls=(advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi
             user32 version winmm)
padlink_exports="ClosePadlink OpenPadlink ReadTP SetID WriteTP"
longtap_exports="_Z9fnLongtapv _ZN8CLongtapC1Ev _ZN8CLongtapC2Ev _ZN8CLongtapaSERKS_ closeHook nLongtap openHook"
launcher_class="TForm1"
launcher_title=" Tormalin USB Touch Calibrator Auto Launcher  v1.00"

problems=0
problem() { echo "FAIL $1: $2"; problems=$((problems + 1)); }

# The level of the manifest among the file's resources: the text column of objdump's dump
# of .rsrc, joined, holds the manifest's XML.
execution_level() {
  "$objdump" -s -j .rsrc "$1" 2>/dev/null |
    awk '/^ [0-9a-f]+ / { printf "%s", substr($0, length($1) + 40) }' |
    grep -o '<requestedExecutionLevel level="[A-Za-z]*"' | head -1 | sed 's/.*level="\(.*\)"/\1/'
}

files=()
for arg in "$@"; do
  if [ -d "$arg" ]; then files+=("$arg"/*.exe "$arg"/*.dll); else files+=("$arg"); fi
done
[ ${#files[@]} -gt 0 ] && [ -e "${files[0]}" ] || problem "(none)" "no files to check"
for file in "${files[@]}"; do
  [ -e "$file" ] || continue
  name=$(basename "$file")
  if ! dump=$("$objdump" -p "$file" 2>/dev/null); then
    problem "$name" "not a Windows program or library"
    continue
  fi
  actual=$(sed -n 's/.*file format \(.*\)$/\1/p' <<<"$dump" | head -1)
  [ "$actual" = "$format" ] || problem "$name" "format $actual, expected $format"

  while read -r dll; do
    lower=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
    [[ " ${system_dlls[*]} " == *" ${lower%.dll} "* ]] || problem "$name" "imports $dll"
  done < <(sed -n 's/^\s*DLL Name: //p' <<<"$dump")

  exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$dump" |
            LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')

  if [[ "$name" == *.exe ]]; then
    expected=asInvoker
    [ "$name" = touchman.exe ] && expected=requireAdministrator
    level=$(execution_level "$file")
    [ "$level" = "$expected" ] || problem "$name" "runs ${level:-without a manifest}, expected $expected"
  fi

  if [ "$name" = padlink.dll ]; then
    [ "$exports" = "$padlink_exports" ] ||
      problem "$name" "exports '$exports', expected '$padlink_exports'"
  fi
  if [ "$name" = longtap.dll ]; then
    [ "$exports" = "$longtap_exports" ] ||
      problem "$name" "exports '$exports', expected '$longtap_exports'"
  fi
  if [ "$name" = longtap.exe ]; then
    # Whole strings: each ends in its terminator, so "v1.00.8" does not pass for "v1.00".
    for text in "$launcher_class" "$launcher_title"; do
      LC_ALL=C grep -qaP "\\x00\Q$text\E\\x00" "$file" ||
        problem "$name" "holds no string '$text'"
    done
  fi
  echo "checked $name"
done
[ $problems -eq 0 ]
