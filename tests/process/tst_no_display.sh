#!/usr/bin/env bash
# Started where there is no display, the program says so in one line and
# fails, instead of aborting with the toolkit's advice on platform plugins.
set -euo pipefail
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" 2>"$errors" || status=$?
if [ "$status" -ne 1 ]; then
    echo "expected exit code 1 without a display, got $status" >&2
    exit 1
fi
if [ "$(wc -l <"$errors")" -ne 1 ] || ! grep -q "no display" "$errors"; then
    echo "expected one line about the missing display, got:" >&2
    cat "$errors" >&2
    exit 1
fi
