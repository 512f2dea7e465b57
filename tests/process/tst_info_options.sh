#!/usr/bin/env bash
# --help and --version print their text on standard output and exit 0, with
# or without a display, and never reach for one: a DISPLAY that names no
# server would make the toolkit fail. A standard output that cannot be
# written to fails the command.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect OPTION... PATTERN: the program prints a text matching PATTERN on
# standard output, nothing on standard error, and exits 0, in both settings.
expect() {
    local pattern=${*: -1} arguments=("${@:1:$#-1}") setting status
    for setting in "-u DISPLAY -u WAYLAND_DISPLAY" "DISPLAY=:nowhere WAYLAND_DISPLAY=nowhere"; do
        status=0
        env -u QT_QPA_PLATFORM $setting "$PROGRAM" "${arguments[@]}" >"$work/out" 2>"$work/err" || status=$?
        [ "$status" -eq 0 ] || fail "'${arguments[*]}' ($setting) exited $status: $(cat "$work/err")"
        [ ! -s "$work/err" ] || fail "'${arguments[*]}' ($setting) wrote to standard error: $(cat "$work/err")"
        grep -Eq "$pattern" "$work/out" || fail "'${arguments[*]}' ($setting) printed: $(cat "$work/out")"
    done
}

expect --help '^Usage: vorlance \[--help \| --version\]$'
expect --version "^The Vorlance Test $VERSION\$"
# The first of the two decides, and the toolkit's own options do not hide it.
expect --version --help "^The Vorlance Test $VERSION\$"
expect -platform xcb --help '^Usage: vorlance'

# The help names both options, the version its licence.
expect --help '^  --version +print the version and exit$'
expect --version 'MIT licence'

if [ -w /dev/full ]; then
    status=0
    "$PROGRAM" --version >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "--version to a full output exited $status"
fi

# Any other argument is left to the toolkit, as before: without a display
# the program still fails with its one line.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" --versio >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && grep -q "no display" "$work/err" || fail "'--versio' exited $status: $(cat "$work/err")"
echo PASS
