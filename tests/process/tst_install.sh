#!/usr/bin/env bash
# Installing as a user would: into a prefix, with a valid menu entry that
# names the program and its icon, the icon in the hicolor theme at every
# size desktops ask for, the manual page, the software-centre listing and
# the licence. With --installed, the same of the Debian package installed
# on this system: under /usr, the program in /usr/games.
# Usage: tst_install.sh BUILD_DIR | tst_install.sh --installed
set -u
build=${1:?build directory, or --installed}
. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
if [ "$build" = --installed ]; then
    prefix=/usr
    program=$prefix/games/vorlance
    docs=ON
    pageText=$(mktemp)
    trap 'rm -f "$pageText"' EXIT
else
    prefix=$(mktemp -d)
    # As the build was configured: the program's folder (bin, or games for
    # the Debian package), and whether the licence and changelog come along.
    cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
    program=$prefix/$(cached CMAKE_INSTALL_BINDIR)/vorlance
    docs=$(cached VORLANCE_INSTALL_DOCS)
    pageText=$prefix/page.txt
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
fi

[ -x "$program" ] || fail "no executable $program"
# The program alone: the tests' own build of it (tests/fault) stays in the build.
if [ "$build" != --installed ]; then
    programs=$(ls "$(dirname "$program")")
    [ "$programs" = vorlance ] || fail "installed beside the program: $(grep -vx vorlance <<<"$programs")"
fi
entry="$prefix/share/applications/vorlance.desktop"
[ -f "$entry" ] || fail "no menu entry"
desktop-file-validate "$entry" || fail "menu entry does not validate"
grep -qx "Name=The Vorlance Test" "$entry" || fail "menu entry name"
grep -qx "Exec=vorlance" "$entry" || fail "menu entry command"
grep -qx "Icon=vorlance" "$entry" || fail "menu entry icon"
grep -q "^Categories=.*Game;" "$entry" || fail "menu entry category"

svg="$prefix/share/icons/hicolor/scalable/apps/vorlance.svg"
grep -q "<svg" "$svg" || fail "scalable icon"
# The hand-drawn program icon, for desktops that look for pixmaps.
xpm="$prefix/share/pixmaps/vorlance.xpm"
[ "$(identify -format %wx%h "$xpm")" = 32x32 ] || fail "32 x 32 icon"
[ "$(identify -format %k "$xpm")" -le 16 ] || fail "the 32 x 32 icon has more than 16 colours"
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/vorlance.png"
    [ "$(identify -format %m:%wx%h "$png")" = "PNG:${size}x$size" ] || fail "$size x $size icon: $(identify "$png" 2>&1)"
    # Drawn, not blank: the yellow face and its black outline at every size.
    [ "$(identify -format %k "$png")" -ge 3 ] || fail "$size x $size icon is nearly blank"
done

page="$prefix/share/man/man6/vorlance.6.gz"
[ -f "$page" ] || fail "no manual page man6/vorlance.6.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$pageText") || fail "man: $warnings"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
for text in "humorous self-rating quiz" --help --version QT_QPA_PLATFORM Xft.dpi "EXIT STATUS" /usr/games/vorlance; do
    grep -qF -- "$text" "$pageText" || fail "the manual page does not mention $text"
done

if [ "$docs" = ON ]; then
    docDir="$prefix/share/doc/vorlance"
    grep -qx "License: Expat" "$docDir/copyright" || fail "copyright file"
    zcat "$docDir/changelog.gz" | head -n1 | grep -q "^vorlance ($VERSION)" || fail "changelog does not start at $VERSION"
fi
[ -f "$prefix/share/metainfo/invalid.example.vorlance.metainfo.xml" ] || fail "no metainfo"

if [ "$build" = --installed ]; then
    # As a user reads it: man finds the page by its name.
    LC_ALL=C.UTF-8 MANWIDTH=80 man 6 vorlance 2>&1 | cmp -s - "$pageText" || fail "man 6 vorlance does not show the page"
    echo PASS
    exit 0
fi
rm "$pageText"

# Nothing of the build or the tests comes along.
extra=$(find "$prefix" -type f | grep -v -e "^$program\$" -e /vorlance.desktop -e /vorlance.svg -e /vorlance.xpm \
    -e '/hicolor/[0-9]*x[0-9]*/apps/vorlance.png$' -e /man6/vorlance.6.gz -e /doc/vorlance/copyright \
    -e /doc/vorlance/changelog.gz -e /metainfo/invalid.example.vorlance.metainfo.xml)
[ -z "$extra" ] || fail "unexpected files installed: $extra"
[ "$(find "$prefix" -name vorlance.png | wc -l)" -eq ${#sizes[@]} ] || fail "icons at other sizes: $(find "$prefix" -name vorlance.png)"
echo PASS
