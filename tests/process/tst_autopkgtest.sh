#!/usr/bin/env bash
# The installed package's own tests (debian/tests/control), run by Debian's
# autopkgtest on the packages in OUT_DIR (made by tst_package.sh) with its
# null runner: the packages and each test's dependencies are installed on
# this system, and each test runs against /usr/games/vorlance. Every test
# passes; their summary is printed.
# Usage: tst_autopkgtest.sh OUT_DIR
set -u
out=${1:?directory of the packages}
. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

changes=$out/vorlance_${VERSION}_$(dpkg --print-architecture).changes
[ -f "$changes" ] || fail "no $changes: the package is not built"
status=0
autopkgtest --output-dir "$work/out" "$changes" -- null >"$work/log" 2>&1 || status=$?
cat "$work/out/summary" 2>/dev/null
[ "$status" -eq 0 ] || fail "autopkgtest exited $status: $(tail -n 60 "$work/log")"
for test in info-options installed-files window-centred whole-quiz; do
    grep -Eq "^$test +PASS" "$work/out/summary" || fail "$test did not pass"
done
echo PASS
