# shellcheck shell=bash
# Sourced by the project's commands. Installing and building print to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# shellcheck disable=SC2034
test_packages=(libicu-dev libgtest-dev libgmock-dev libopencc-dev pkg-config) \
    sanitizer_packages=(clang libclang-rt-dev)

# need PACKAGE...: installs the build tools and those Debian packages, where they are lacking.
need() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming a C++20 compiler, CMake, Ninja and the likes of: $*" >&2
        return
    fi
    local package lacking=() as_root=()
    for package in g++ cmake ninja-build "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            lacking+=("$package")
    done
    ((${#lacking[@]})) || return 0
    echo "Installing Debian packages: ${lacking[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${lacking[@]}" >&2 </dev/null
}

# build PRESET: configures and builds it in build/PRESET.
build() {
    cmake -S "$root" --preset "$1" >/dev/null
    cmake --build "$root/build/$1" >&2
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
