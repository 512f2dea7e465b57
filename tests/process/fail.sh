# fail MESSAGE...: ends the test, saying why on stderr. Sourced by every
# process test (session.sh sources it for those that start a session).
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
