#!/usr/bin/env bash
# The quiz the walks steer by (quiz_table.json) is the program's own: what
# the test-only tool quiz_table prints from the quiz's table.
# Usage: tst_quiz_table.sh QUIZ_TABLE_TOOL QUIZ_TABLE_JSON
. "$(dirname "$0")/fail.sh"
tool=${1:?the quiz_table tool}
copy=${2:?the quiz_table.json the walks read}
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT
"$tool" >"$printed" || fail "$tool did not print the quiz"
diff -u "$copy" "$printed" >&2 ||
    fail "$copy is not the program's quiz (above); write it anew with: $tool >$copy"
echo PASS
