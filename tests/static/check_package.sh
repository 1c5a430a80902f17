#!/usr/bin/env bash
# Checks what Wine's installer does not show of an installer package:
#   check_package.sh MSIINFO PACKAGE
# It installs for all users (Wine puts the shortcuts of any package into the user's Start
# menu), every shortcut starts in the kit's folder (Wine's shortcuts start there anyway),
# and it writes no compatibility layer: the manager's manifest asks for its rights.
# Prints one line per problem and exits 1 when there is any.
set -uo pipefail
msiinfo=$1
package=$2
name=$(basename "$package")
problems=0
problem() { echo "FAIL $name: $1"; problems=$((problems + 1)); }

# The rows of a table, without the three lines of column names, types and keys.
rows() { "$msiinfo" export "$package" "$1" | tail -n +4 | tr -d '\r'; }

rows Property | grep -qx $'ALLUSERS\t1' || problem "ALLUSERS is not 1"
shortcuts=$(rows Shortcut | awk -F'\t' '{ print $1 " " $12 }')
[ -n "$shortcuts" ] || problem "no shortcuts"
while read -r id workdir; do
  [ -z "$id" ] || [ "$workdir" = INSTALLDIR ] ||
    problem "shortcut $id starts in '$workdir', not in INSTALLDIR"
done <<<"$shortcuts"
rows Registry | grep -q 'AppCompatFlags' && problem "writes a compatibility layer"
echo "checked $name"
[ $problems -eq 0 ]
