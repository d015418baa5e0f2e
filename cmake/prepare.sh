# Shared by ./play and ./check: installs the Debian packages that packages.txt lists and are missing, then
# configures and builds the optimised programs in build/. Sourced, so that it can stop its caller.

tarnwick_missing_packages() {
    local pkg
    for pkg in $(grep -v '^#' "$TARNWICK_ROOT/packages.txt"); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

tarnwick_install_packages() {
    local missing
    missing=$(tarnwick_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing: $(echo $missing)"
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        if command -v sudo >/dev/null; then
            sudo="sudo"
        else
            echo "These Debian packages are missing and there is no sudo to install them: $(echo $missing)" >&2
            return 1
        fi
    fi
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install the equivalents of: $(echo $missing)" >&2
        return 1
    fi
    $sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing || return 1
}

# tarnwick_build PRESET: configures once, then builds with Ninja's progress on the terminal.
tarnwick_build() {
    local preset=$1
    (cd "$TARNWICK_ROOT" && cmake --preset "$preset" >/dev/null) || return 1
    (cd "$TARNWICK_ROOT" && cmake --build --preset "$preset") || return 1
}
