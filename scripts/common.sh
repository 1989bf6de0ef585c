# Sourced by the other scripts: what they need from Debian, and how they build.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

app_packages=(g++ make cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  librsvg2-bin fonts-inter fonts-dejavu-core fonts-dejavu-extra xdg-utils)
test_packages=(libgtest-dev libgmock-dev xvfb libx11-dev libxtst-dev libxdamage-dev)

# install_missing PACKAGE...
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq ||
    echo "Not every package list could be updated; trying with those at hand." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  cmake -S "$root" -B "$root/$1" --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "${@:3}"
  cmake --build "$root/$1" --target "$2" --parallel "$(nproc)" -- --no-print-directory
}

# build_with_tests FOLDER TARGET [CMAKE OPTION...]
build_with_tests() {
  install_missing "${app_packages[@]}" "${test_packages[@]}"
  build "$@" -DPOSICIONES_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
}
