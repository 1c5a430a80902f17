#!/usr/bin/env bash
# Runs the end-to-end tests of one Windows build under Wine inside Xvfb:
# scripts/e2e.sh win64|win32 [ctest arguments, e.g. -R DirLines]. Expects that build done.
# The tests labelled two_monitors run afterwards on a display of two monitors, in a prefix
# of their own, and those labelled left_monitor on two monitors whose second one lies on the
# left of the primary. KIT_MONITORS names the display, so that a test that needs another
# one fails there instead of skipping.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/wine-env.sh
arch=${1:?usage: scripts/e2e.sh win64|win32 [ctest arguments]}
shift
kit_wine_arch "$arch"
build=$KIT_BUILD/$arch
trap kit_cleanup EXIT
status=0

kit_display force
kit_wine_prefix "$build/wineprefix"
ctest --test-dir "$build" --output-on-failure -LE 'two_monitors|left_monitor' "$@" || status=1
kit_cleanup

kit_display two
kit_wine_prefix "$build/wineprefix-two"
KIT_MONITORS=two ctest --test-dir "$build" --output-on-failure -L two_monitors "$@" || status=1
kit_cleanup

kit_display left
kit_wine_prefix "$build/wineprefix-left"
KIT_MONITORS=left ctest --test-dir "$build" --output-on-failure -L left_monitor "$@" ||
  status=1
exit $status
