# What the tests of whole programs share. Each runs in the build folder, with a scratch folder of its own.
set -eu
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    tail -n 20 "$scratch"/*.txt
    exit 1
}

# Repeats a command until it succeeds, for three minutes at most.
eventually() {
    for _ in $(seq 1800); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "never came true: $*"
}
