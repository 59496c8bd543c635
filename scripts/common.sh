# Shared by scripts/run and scripts/test: install missing packages, configure, build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Builds in other folders of the same checkout share the compiler cache.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1

# install_packages [all]: the packages that building and running need
# (packages.txt); with "all", also those of the tests and the package
# (packages-test.txt).
install_packages() {
    local missing=() lists=("$ROOT/packages.txt")
    [ "${1:-}" != all ] || lists+=("$ROOT/packages-test.txt")
    while read -r pkg; do
        pkg=${pkg%%#*}; pkg=${pkg//[[:space:]]/}
        [ -n "$pkg" ] || continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done < <(cat "${lists[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# configure DIR [extra cmake args...]: once per folder; later builds re-run
# CMake by themselves when a CMakeLists.txt changes.
configure() {
    local name=$1 dir=$ROOT/$1
    shift
    # clang compiles this code in about 60 % of g++'s time, and with the
    # sanitizers in under half; CXX chooses another compiler.
    set -- -DCMAKE_CXX_COMPILER="${CXX:-clang++}" "$@"
    if [ "$name" = build ]; then
        # The normal build is the one the tests run and the Debian package is
        # made of, so it takes the hardening flags of Debian's own packages
        # (without Debian's -g -O2: the build type brings its own).
        local -x DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
        set -- "$@" -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
            -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    fi
    # A folder made by another generator or compiler is made anew: CMake
    # keeps the compiler and the flags it was first given.
    local compiler
    compiler=$(command -v "${CXX:-clang++}" || true)
    if [ -f "$dir/CMakeCache.txt" ] && { ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt" ||
        ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=${compiler}\$" "$dir/CMakeCache.txt"; }; then
        rm -rf "$dir"
    fi
    # A folder made by scripts/run before the test packages were there is
    # configured again once they are, so that it finds them.
    if [ -n "${KNOBEL_COMPLETE:-}" ] && [ -f "$dir/CMakeCache.txt" ] &&
        grep -q '^KNOBEL_COMPLETE:INTERNAL=OFF$' "$dir/CMakeCache.txt"; then
        cmake -S "$ROOT" -B "$dir" >/dev/null
    fi
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
}

# build DIR [extra cmake args...]: everything in that folder.
build() {
    local dir=$1; shift
    configure "$dir" "$@"
    cmake --build "$ROOT/$dir" -j"$(nproc)"
}
