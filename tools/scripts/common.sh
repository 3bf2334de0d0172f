# Shared by ./play, ./test and ./bench: installs the missing Debian packages of
# packages.txt and configures and builds one CMake tree.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 4)}"

install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/packages.txt" | sed 's/\s//g' | grep -v '^$')
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_tree DIR BUILD_TYPE [extra cmake args...] -- [targets...]
build_tree() {
    local dir="$1" type="$2"
    shift 2
    local args=() targets=()
    while (($#)); do
        [[ "$1" == "--" ]] && { shift; targets=("$@"); break; }
        args+=("$1")
        shift
    done
    if [[ ! -f "$dir/build.ninja" ]]; then
        # The optimised tree holds the programs only; the tests run in the checked tree.
        [[ "$type" == Release ]] && args+=(-DBUILD_TESTING=OFF)
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" ${args[@]+"${args[@]}"} >/dev/null
    fi
    cmake --build "$dir" -j "$JOBS" ${targets[@]+--target "${targets[@]}"}
}
