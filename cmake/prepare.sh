# Shared by ./play, ./check and .ci/run: installs the Debian packages that packages.txt lists and are missing, then
# configures and builds. Sourced, so that a failure stops its caller.
#
#     TARNWICK_JOBS=3 ./check     builds with at most 3 jobs (default: one a core)

tarnwick_step() { printf '\n== %s\n' "$*"; }

tarnwick_missing_packages() {
    local pkg
    for pkg in $(grep -v '^#' "$TARNWICK_ROOT/packages.txt"); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

# How this user can install packages: nothing to prefix as root, sudo where it can be used, otherwise not at all.
tarnwick_installer() {
    if [ "$(id -u)" = 0 ]; then
        echo ""
    elif command -v sudo >/dev/null && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
        echo "sudo"
    else
        return 1
    fi
}

tarnwick_install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system: install the equivalents of the packages in packages.txt yourself." >&2
        return 1
    fi
    local missing sudo
    missing=$(tarnwick_missing_packages | tr '\n' ' ')
    [ -z "$missing" ] && return 0
    if ! sudo=$(tarnwick_installer); then
        echo "These Debian packages are missing, and only root (or sudo) can install them:" >&2
        echo "    $missing" >&2
        echo "Install them with: apt-get install $missing" >&2
        return 1
    fi
    tarnwick_step "Installing $missing"
    $sudo apt-get update -q || return 1
    # shellcheck disable=SC2086
    if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing; then
        echo "Could not install: $(tarnwick_missing_packages | tr '\n' ' ')" >&2
        return 1
    fi
}

# tarnwick_build PRESET [TARGET...]: configures when needed, then builds with Ninja's progress on the terminal.
tarnwick_build() {
    local preset=$1
    shift
    local jobs=${TARNWICK_JOBS:-$(nproc)}
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    tarnwick_step "Configuring ($preset)"
    (cd "$TARNWICK_ROOT" && cmake --preset "$preset") || return 1
    tarnwick_step "Building ($preset, $jobs jobs${1:+: $*})"
    (cd "$TARNWICK_ROOT" && cmake --build --preset "$preset" -j "$jobs" "${targets[@]}") || return 1
}
