#!/usr/bin/env bash
# Installs the Debian packages the suite builds with, when any is missing.
set -euo pipefail

# scdoc makes the manual pages, man-db renders them in the tests; dpkg-dev and
# file let CPack build the Debian package and find its dependencies; clang and
# its runtime libraries (libFuzzer, the sanitizers) build the fuzzers; ngspice
# simulates the netlists tabelor writes, so that the tests see them work.
packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libchafa-dev libglib2.0-dev libpng-dev libboost-dev nlohmann-json3-dev python3 tmux
          scdoc man-db dpkg-dev file clang libclang-rt-dev ngspice)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Minimized images (Ubuntu's containers) divert man to a stub that only says
# the system is minimized; the manual pages' check needs the real one back.
if [ "$(dpkg-divert --truename /usr/bin/man)" != /usr/bin/man ]; then
  echo "Restoring man (diverted by a minimized image)"
  $sudo rm -f /usr/bin/man
  $sudo dpkg-divert --quiet --local --rename --remove /usr/bin/man
fi
