#!/usr/bin/env bash
# Checks shipped text files as Notepad on older systems needs them: check_text.sh FILE...
# Plain printable ASCII, every line ended by CR LF, at most 78 characters a line.
# Prints one line per problem and exits 1 when there is any.
set -uo pipefail
problems=0
problem() { echo "FAIL $1: $2"; problems=$((problems + 1)); }

for file in "$@"; do
  name=$(basename "$file")
  [ -s "$file" ] || { problem "$name" "missing or empty"; continue; }
  first=$(LC_ALL=C grep -n -m1 -v $'\r$' "$file" | cut -d: -f1)
  [ -z "$first" ] || problem "$name" "line $first does not end in CR LF"
  [ "$(tail -c1 "$file" | od -An -tx1 | tr -d ' ')" = 0a ] ||
    problem "$name" "the last line has no line end"
  first=$(LC_ALL=C grep -n -m1 $'[^\r -~]' "$file" | cut -d: -f1)
  [ -z "$first" ] || problem "$name" "line $first has a character that is not printable ASCII"
  first=$(LC_ALL=C awk '{ sub(/\r$/, "") } length > 78 { print NR; exit }' "$file")
  [ -z "$first" ] || problem "$name" "line $first is longer than 78 characters"
  echo "checked $name"
done
[ $problems -eq 0 ]
