#!/usr/bin/env bash
# Installing as a user would: into a prefix, with a valid menu entry that
# names the program and its icon, and the icon in the hicolor theme.
# Usage: tst_install.sh BUILD_DIR
set -u
build=${1:?build directory}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

[ -x "$prefix/bin/vorlance" ] || fail "no executable bin/vorlance"
entry="$prefix/share/applications/vorlance.desktop"
[ -f "$entry" ] || fail "no menu entry"
desktop-file-validate "$entry" || fail "menu entry does not validate"
grep -qx "Name=The Vorlance Test" "$entry" || fail "menu entry name"
grep -qx "Exec=vorlance" "$entry" || fail "menu entry command"
grep -qx "Icon=vorlance" "$entry" || fail "menu entry icon"
grep -q "^Categories=.*Game;" "$entry" || fail "menu entry category"

svg="$prefix/share/icons/hicolor/scalable/apps/vorlance.svg"
xpm="$prefix/share/icons/hicolor/32x32/apps/vorlance.xpm"
[ "$(identify -format %wx%h "$xpm")" = 32x32 ] || fail "32 x 32 icon"
[ "$(identify -format %k "$xpm")" -le 16 ] || fail "the 32 x 32 icon has more than 16 colours"
grep -q "<svg" "$svg" || fail "scalable icon"

# Nothing of the build or the tests comes along.
extra=$(find "$prefix" -type f | grep -v -e /bin/vorlance -e /vorlance.desktop -e /vorlance.svg -e /vorlance.xpm)
[ -z "$extra" ] || fail "unexpected files installed: $extra"
echo PASS
