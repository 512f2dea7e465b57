#!/usr/bin/env bash
# The window under a desktop's dark scheme, as the user set it in a home of
# the test's own:
#   gnome  GNOME's Adwaita-dark in GTK 3's settings file, which Qt follows
#          through its GTK platform theme (qt6-gtk-platformtheme)
#   kde    KDE's Breeze Dark colours in kdeglobals, read by Qt's own KDE theme
# On question 7 the window is dark and its texts lighter than their
# background, the greyed bonus text included, and the disabled bonus label
# shows no box: it is painted in its panel's colour, although both schemes
# give disabled controls a window colour of their own.
# Where to look is found on the accessibility bus where the parts have a
# name of their own (the Yes button, the status panel), in a session bus of
# the test's own.
# Usage: tst_dark_scheme.sh gnome | kde
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${IN_TEST_SESSION:-}" ]; then
    IN_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/session.sh"

desktop=${1:?gnome or kde}

# Where the window's parts are, in client pixels: x y width height.
FACE="1 1 6 6"                 # the form, above the notebook
QUESTION="24 24 161 49"        # Label2, the question of a two-part question
BONUS_BELOW_TEXT="24 136 161 17" # Label3 below its two lines of text
BONUS="24 104 161 49"          # Label3, the greyed bonus question
STATUS=                        # the status bar's question panel, from the accessibility bus

useScheme() {
    mkdir -p "$WORK/home/.config"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
    case "$desktop" in
    gnome)
        dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q "install ok installed" ||
            fail "qt6-gtk-platformtheme, Qt's GTK platform theme, is not installed"
        mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
        printf '[Settings]\ngtk-theme-name=Adwaita-dark\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
        export XDG_CURRENT_DESKTOP=GNOME
        ;;
    kde)
        # Breeze Dark's colours, as Plasma 5 writes them.
        local group
        for group in Window:42,46,50 Button:49,54,59 View:27,30,32 Selection:61,174,233; do
            printf '[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=252,252,252\nForegroundInactive=161,169,177\n\n' \
                "${group%%:*}" "${group#*:}"
        done >"$XDG_CONFIG_HOME/kdeglobals"
        export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
        ;;
    *) fail "unknown desktop $desktop" ;;
    esac
}

shoot() {
    import -window "$WINDOW" "$WORK/shot.png" 2>/dev/null
}

# crop X Y W H [CONVERT OPTION ...] -format F: F of that part of the last shot.
crop() {
    local x=$1 y=$2 width=$3 height=$4
    shift 4
    convert "$WORK/shot.png" -crop "${width}x$height+$x+$y" +repage "$@" info:
}

# The darkest and the lightest grey of a part, 0 to 255.
greys() {
    crop "$@" -colorspace gray -format '%[fx:int(255*minima+0.5)] %[fx:int(255*maxima+0.5)]'
}

# The colour of a part's top-left pixel.
colourAt() {
    crop "$1" "$2" 1 1 -format '%[pixel:p{0,0}]'
}

# The status bar's text is drawn: the window has painted.
painted() {
    shoot || return 1
    local dark light
    read -r dark light < <(greys $STATUS)
    [ $((light - dark)) -gt 60 ]
}

statusSignature() {
    shoot && crop $STATUS -format '%#'
}

statusMovedOn() {
    [ "$(statusSignature)" != "$1" ]
}

# Yes, six times: question 7, a two-part question, each answer awaited by
# its change of the status bar.
goToQuestion7() {
    local i before
    pointAt PUSH_BUTTON Yes
    for i in 1 2 3 4 5 6; do
        before=$(statusSignature)
        xdotool click 1 || fail "click"
        waitFor 5 statusMovedOn "$before" || fail "answer $i was not shown"
    done
}

# Says what is wrong with the last shot, if anything.
wrongWithShot() {
    local face face_grey dark light
    face=$(colourAt $FACE)
    read -r face_grey _ < <(greys $FACE)
    [ "$face_grey" -lt 100 ] || { echo "the window is not dark: $face"; return; }
    read -r _ light < <(greys $QUESTION)
    [ "$light" -gt $((face_grey + 100)) ] || { echo "the question's text is not lighter: $light on $face_grey"; return; }
    read -r _ light < <(greys $STATUS)
    [ "$light" -gt $((face_grey + 100)) ] || { echo "the status bar's text is not lighter: $light on $face_grey"; return; }
    read -r _ light < <(greys $BONUS)
    [ "$light" -gt $((face_grey + 40)) ] || { echo "the greyed bonus text is not lighter: $light on $face_grey"; return; }
    [ "$(crop $BONUS_BELOW_TEXT -unique-colors -format '%w')" = 1 ] &&
        [ "$(colourAt $BONUS_BELOW_TEXT)" = "$face" ] ||
        echo "the bonus label has a box: $(colourAt $BONUS_BELOW_TEXT) on the panel's $face"
}

rightShot() {
    shoot && [ -z "$(wrongWithShot)" ]
}

startX
startAccessibilityBus
useScheme
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 startProgram
waitFor 10 controlArea LABEL "Question 1 of 50" || fail "no status panel on the accessibility bus"
STATUS=$(controlArea LABEL "Question 1 of 50")
waitFor 10 painted || fail "the window was not painted"
goToQuestion7
waitFor 5 rightShot || fail "$(wrongWithShot)"
echo PASS
