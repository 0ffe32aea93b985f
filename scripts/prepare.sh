# Sourced by run.sh, test.sh and .ci/run, from the project's root.

GAME_PACKAGES=(g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri fonts-sil-andika
    libx11-dev libbox2d-dev libopenal-dev libsndfile1-dev libcurl4-openssl-dev ca-certificates
    libyaml-cpp-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev)
# What only the tests start: a clock that can be stepped, and an X server of their own without a window manager.
TEST_PACKAGES=(libfaketime xvfb x11-utils)

# Installs those of the named Debian packages that are missing. Elsewhere it only names them.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Should the build fail, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}" --parallel "$(nproc)"
}
