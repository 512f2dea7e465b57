#!/usr/bin/env bash
# The Debian package as Debian's own tools make and check it: built by
# `./dev package` (dpkg-buildpackage on debian/) into OUT_DIR, the program
# in /usr/games with its menu entry, icons, manual page, software-centre
# listing, copyright and changelog under /usr; depending on the Qt
# libraries it links and on the fonts and platform plugin it needs,
# recommending Qt's GTK platform theme; its debug symbols in vorlance-dbgsym.
# Then Debian's checks: lintian --pedantic on the .changes (source and
# binaries) reports no error, warning or pedantic tag; hardening-check finds
# every protection that this release's dpkg-buildflags gives with
# hardening=+all; blhc finds nothing missing in the build log.
# Usage: tst_package.sh OUT_DIR
set -u
out=${1:?directory for the packages}
case "$out" in /*) ;; *) out=$PWD/$out ;; esac
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PACKAGE_DIR=$out "$source/dev" package >"$work/dev.log" 2>&1 || fail "./dev package: $(tail -n 40 "$work/dev.log")"
package=$out/vorlance_${VERSION}_$(dpkg --print-architecture).deb
symbols=$out/vorlance-dbgsym_${VERSION}_$(dpkg --print-architecture).deb
changes=$out/vorlance_${VERSION}_$(dpkg --print-architecture).changes
for file in "$package" "$symbols" "$changes" "$out/vorlance_$VERSION.dsc" "$out/vorlance_$VERSION.tar.xz"; do
    [ -f "$file" ] || fail "not built: $file (in $out: $(ls "$out"))"
done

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
# The program alone: the tests' own build of it (tests/fault) stays in the build.
programs=$(grep -o " ./usr/games/..*" <<<"$contents")
[ "$programs" = " ./usr/games/vorlance" ] || fail "programs in the package: $programs"
# The symbols, under the program's build id.
dpkg-deb -x "$package" "$work/root"
buildId=$(readelf -n "$work/root/usr/games/vorlance" | sed -n 's/.*Build ID: //p')
[ -n "$buildId" ] || fail "the program has no build id"
! readelf -d "$work/root/usr/games/vorlance" | grep -E "\((RPATH|RUNPATH)\)" || fail "the program has a run-time search path"
grep -q " ./usr/lib/debug/.build-id/${buildId:0:2}/${buildId:2}.debug\$" <<<"$(dpkg-deb -c "$symbols")" ||
    fail "vorlance-dbgsym has no symbols for build id $buildId"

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

# lintian says "not recommended" when run as root, on standard error. The
# info tags it prints stay (the README says why each does).
lintian --pedantic --display-info "$changes" >"$work/lintian.log" 2>"$work/lintian.err"
! grep -E '^[EWPX]: ' "$work/lintian.log" || fail "lintian reports errors, warnings or pedantic tags"
cat "$work/lintian.log"

# The protections this release's dpkg-buildflags gives with hardening=+all.
# Every call the program makes to a function _FORTIFY_SOURCE checks (memcpy,
# memmove, read) is either into memory whose size the compiler cannot see
# (the C++ library's strings and vectors, Qt's containers) or of a length
# the compiler proves fits its buffer, which it then calls unchecked; so
# hardening-check finds no checked call to count, and its fortify line is
# printed, not required (blhc below checks that every compile was fortified).
# Stack-clash probes show only in functions with large frames, of which the
# program has none: hardening-check says "unknown" then, which passes.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
optional=(--nofortify)
# Control-flow protection (Debian 13): the program's code is built with it
# (every function starts with endbr64), but the linker marks a program as
# protected only if every object it links is, and this release's C library
# start-up files (Scrt1.o, crti.o, crtn.o) are not; then the mark cannot be
# asked for, only the instructions.
startFiles=$(g++ -print-file-name=Scrt1.o)
if ! grep -q -- -fcf-protection <<<"$flags"; then
    optional+=(--nocfprotection)
elif ! readelf -n "$startFiles" | grep -q "IBT, SHSTK"; then
    optional+=(--nocfprotection)
    objdump -d "$work/root/usr/games/vorlance" | grep -q endbr64 || fail "the program is built without -fcf-protection"
fi
# Branch protection is arm64's; hardening-check asks for it on every machine.
if hardening-check --help 2>&1 | grep -q nobranchprotection && ! grep -q -- -mbranch-protection <<<"$flags"; then
    optional+=(--nobranchprotection)
fi
hardening-check "${optional[@]}" "$work/root/usr/games/vorlance" >"$work/hardening.log" 2>&1 ||
    fail "hardening-check: $(cat "$work/hardening.log")"
cat "$work/hardening.log"

# blhc's own detection, and immediate binding, which hardening=+all adds.
# (Its --all would also ask for -fPIE on every line: Debian's GCC makes PIE
# by default, so dpkg-buildflags passes none, and hardening-check above has
# found the program PIE.)
blhc --bindnow "$out/build.log" >"$work/blhc.log" 2>&1 || fail "blhc: $(cat "$work/blhc.log")"
echo PASS
