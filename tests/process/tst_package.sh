#!/usr/bin/env bash
# The Debian package built by CPack: the program, its menu entry and icons
# under /usr, depending on the Qt libraries it links and on the fonts it
# draws with. Usage: tst_package.sh BUILD_DIR
set -u
build=${1:?build directory}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack: $(cat "$out/cpack.log")"
package=$(ls "$out"/vorlance_*.deb 2>/dev/null | head -n1)
[ -n "$package" ] || fail "no package built: $(ls "$out")"

contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/vorlance ./usr/share/applications/vorlance.desktop \
    ./usr/share/icons/hicolor/scalable/apps/vorlance.svg ./usr/share/icons/hicolor/32x32/apps/vorlance.xpm; do
    grep -q " $file\$" <<<"$contents" || fail "$file missing from the package"
done

depends=$(dpkg-deb -f "$package" Depends)
for dependency in fonts-liberation qt6-qpa-plugins libqt6widgets6 libc6; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "$dependency missing from Depends: $depends"
done
[ "$(dpkg-deb -f "$package" Package)" = vorlance ] || fail "package name"
echo PASS
