#!/usr/bin/env bash
# The software-centre listing: AppStream's own validator, at its strictest,
# finds nothing wrong with it, and it names this version, the menu entry and
# a content rating and its developer. With a screenshot (SCREENSHOT: the
# picture it shows), the listing names it at a secure address, with a
# caption and the picture's own size.
# Usage: tst_metainfo.sh METAINFO DESKTOP_ENTRY [SCREENSHOT]
set -u
metainfo=${1:?metainfo file}
entry=${2:?desktop entry}
screenshot=${3:-}
. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# Allowed, and only this: the validator does not know the top-level domain
# of the project's address, example.invalid, so it doubts that the id
# invalid.example.vorlance is that address reversed.
allowed='^I: [^ ]+: cid-maybe-not-rdns invalid\.example\.vorlance$'
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
issues=$(grep -E '^[EWIP]: ' <<<"$report" | grep -Ev "$allowed")
[ -z "$issues" ] || fail "appstreamcli: $issues"

value() {
    xmllint --xpath "$1" "$metainfo" 2>/dev/null
}
[ "$(value 'string(/component/releases/release[1]/@version)')" = "$VERSION" ] || fail "the first release is not $VERSION"
[ "$(value 'string(/component/launchable[@type="desktop-id"])')" = "$(basename "$entry")" ] || fail "launchable"
[ -f "$entry" ] || fail "no desktop entry $entry"
[ "$(value 'string(/component/project_license)')" = MIT ] || fail "project licence"
# As AppStream 1.0 names the developer, or as 0.16 does: the validator above
# reports the form that its version does not take.
developer=$(value 'string(/component/developer/name | /component/developer_name)')
[ "$developer" = "The Vorlance Test developers" ] || fail "developer: $developer"
rating='/component/content_rating[@type="oars-1.1"]/content_attribute'
[ "$(value "count($rating)")" -gt 0 ] || fail "no content rating"
# The validator does not check the ratings' values; each must be a level.
[ "$(value "count($rating[not(. = 'none' or . = 'mild' or . = 'moderate' or . = 'intense')])")" -eq 0 ] ||
    fail "a content rating that is not none, mild, moderate or intense"
shot='/component/screenshots/screenshot[@type="default"]'
if [ -n "$screenshot" ]; then
    [ -n "$(value "string($shot/caption)")" ] || fail "the screenshot has no caption"
    [[ "$(value "string($shot/image[@type='source'])")" == https://*/$(basename "$screenshot") ]] ||
        fail "the screenshot's address: $(value "string($shot/image)")"
    size=$(value "concat($shot/image/@width, 'x', $shot/image/@height)")
    [ "$size" = "$(identify -format %wx%h "$screenshot")" ] || fail "the screenshot is $size in the listing"
else
    [ "$(value 'count(/component/screenshots)')" -eq 0 ] || fail "a screenshot with no address to serve it"
fi
echo PASS
