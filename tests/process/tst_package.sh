#!/usr/bin/env bash
# The Debian package built by CPack: the program in /usr/games, its menu
# entry, icons, manual page, software-centre listing, copyright and changelog
# under /usr, depending on the Qt libraries it links and on the fonts it
# draws with, recommending Qt's GTK platform theme; and lintian, Debian's
# package checker, finds no error and no warning in it.
# Usage: tst_package.sh BUILD_DIR
set -u
build=${1:?build directory}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack: $(cat "$out/cpack.log")"
package=$(ls "$out"/vorlance_*.deb 2>/dev/null | head -n1)
[ -n "$package" ] || fail "no package built: $(ls "$out")"

contents=$(dpkg-deb -c "$package")
files=(./usr/games/vorlance ./usr/share/applications/vorlance.desktop
    ./usr/share/icons/hicolor/scalable/apps/vorlance.svg ./usr/share/pixmaps/vorlance.xpm
    ./usr/share/man/man6/vorlance.6.gz ./usr/share/metainfo/invalid.example.vorlance.metainfo.xml
    ./usr/share/doc/vorlance/copyright ./usr/share/doc/vorlance/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
    files+=("./usr/share/icons/hicolor/${size}x$size/apps/vorlance.png")
done
for file in "${files[@]}"; do
    grep -q " $file\$" <<<"$contents" || fail "$file missing from the package"
done
! grep -q " ./usr/bin/" <<<"$contents" || fail "the package still has /usr/bin"

depends=$(dpkg-deb -f "$package" Depends)
for dependency in fonts-liberation qt6-qpa-plugins libqt6widgets6 libc6; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "$dependency missing from Depends: $depends"
done
# On GNOME, Qt follows the desktop's style only through its GTK theme.
grep -q "\bqt6-gtk-platformtheme\b" <<<"$(dpkg-deb -f "$package" Recommends)" ||
    fail "qt6-gtk-platformtheme missing from Recommends: $(dpkg-deb -f "$package" Recommends)"
[ "$(dpkg-deb -f "$package" Package)" = vorlance ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "$VERSION" ] || fail "package version"
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "package section"

# lintian says "not recommended" when run as root, on standard error.
lintian --fail-on error,warning "$package" >"$out/lintian.log" 2>"$out/lintian.err" ||
    fail "lintian: $(cat "$out/lintian.log" "$out/lintian.err")"
! grep -E '^[EW]: ' "$out/lintian.log" || fail "lintian reports errors or warnings"
echo PASS
