#!/usr/bin/env bash
# Checks what Wine's installer does not show of an installer package:
#   check_package.sh MSIINFO PACKAGE
# It installs for all users (Wine puts the shortcuts of any package into the user's Start
# menu), every shortcut starts in the kit's folder (Wine's shortcuts start there anyway),
# it writes no compatibility layer: the manager's manifest asks for its rights; Add/Remove
# Programs gets the manager's icon (Wine writes no DisplayIcon), a contact and no "Change";
# and SETTINGS=FILE has touchcfg import FILE as the installer's own account, once the files
# and registry values are in place, kept across the search that reads the kept value.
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
properties=$(rows Property)
property() { awk -F'\t' -v p="$1" '$1 == p { print $2 }' <<<"$properties"; }
icon=$(property ARPPRODUCTICON)
[ "$icon" = touchman.exe ] || problem "ARPPRODUCTICON is '$icon', not touchman.exe"
# (Exporting the Icon table would write its data into a folder: the stream is looked for.)
"$msiinfo" streams "$package" | tr -d '\r' | grep -qxF "Icon.$icon" || problem "no icon $icon"
[ -n "$(property ARPCONTACT)" ] || problem "no ARPCONTACT"
[ "$(property ARPNOMODIFY)" = 1 ] || problem "ARPNOMODIFY is not 1"
grep -qE '(^|;)SETTINGS(;|$)' <<<"$(property SecureCustomProperties)" ||
  problem "SETTINGS is not a secure property"

# The custom actions: name, type, source, target. wixl adds 2048 (not impersonated) to the
# property-setting type 51, which an action that runs at once ignores.
actions=$(rows CustomAction | awk -F'\t' '{ print $1 "|" $2 "|" $3 "|" $4 }')
for want in 'KeepGivenSettings|2099|GIVENSETTINGS|[SETTINGS]' \
            'UseGivenSettings|2099|SETTINGS|[GIVENSETTINGS]' \
            'ImportSettings|3090|touchcfg.exe|import --report "[INSTALLDIR]touchcfg-install.log" "[SETTINGS]"'; do
  grep -qxF "$want" <<<"$actions" || problem "no custom action $want"
done
# The search reads the registry view that the component writes to: a 64-bit component
# (256 among its attributes) is found by a 64-bit search (16 added to the type, raw 2).
component=$(rows Component | awk -F'\t' '$1 == "KeptSettings" { print $4 }')
locator=$(rows RegLocator | awk -F'\t' '$1 == "SettingsSearch" { print $2 "|" $3 "|" $4 "|" $5 }')
[ "$locator" = "2|SOFTWARE\\Tormalin\\Touch Kit|Settings|$((2 + (${component:-0} & 256) / 16))" ] ||
  problem "SETTINGS is not searched under the kit's key in the kept value's view: '$locator'"
kept=$(rows Registry | awk -F'\t' '$6 == "KeptSettings" { print $2 "|" $3 "|" $4 "|" $5 }')
[ "$kept" = "2|SOFTWARE\\Tormalin\\Touch Kit|Settings|[SETTINGS]" ] ||
  problem "SETTINGS is not kept under the kit's key: '$kept'"

# The order of the execute sequence: where each action runs, and under what condition.
sequence=$(rows InstallExecuteSequence)
at() { awk -F'\t' -v a="$1" '$1 == a { print $3 }' <<<"$sequence"; }
when() { awk -F'\t' -v a="$1" '$1 == a { print $2 }' <<<"$sequence"; }
before() {
  local first second
  first=$(at "$1") second=$(at "$2")
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ] ||
    problem "$1 (${first:-missing}) does not run before $2 (${second:-missing})"
}
before KeepGivenSettings AppSearch
before AppSearch UseGivenSettings
before UseGivenSettings CostInitialize
before InstallFiles ImportSettings
before WriteRegistryValues ImportSettings
before ImportSettings InstallFinalize
[ "$(when KeepGivenSettings)" = SETTINGS ] || problem "KeepGivenSettings runs unconditionally"
[ "$(when UseGivenSettings)" = GIVENSETTINGS ] || problem "UseGivenSettings runs unconditionally"
[ "$(when ImportSettings)" = 'SETTINGS AND NOT (REMOVE~="ALL")' ] ||
  problem "ImportSettings runs when '$(when ImportSettings)'"

echo "checked $name"
[ $problems -eq 0 ]
