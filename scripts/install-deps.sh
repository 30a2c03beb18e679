#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the games and the
# Debian package (CPack, dpkg-shlibdeps, lintian, the validators) need,
# only those that are missing. On other systems it names them.
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf make
          qt6-base-dev qt6-svg-dev libxcb1-dev
          libsdl2-mixer-dev timgm6mb-soundfont
          libgtest-dev libbenchmark-dev
          fonts-dejavu-core
          xvfb xauth xdotool x11-utils python3
          dpkg-dev file lintian desktop-file-utils appstream
          zlib1g-dev kdegames-card-data-kf5 gnome-cards-data)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This is not a Debian system. Please install the equivalents of:"
  printf '  %s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
    echo "Not root and no sudo: please install ${missing[*]}" >&2; exit 1; fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
