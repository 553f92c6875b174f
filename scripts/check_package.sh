#!/usr/bin/env bash
# Builds the Debian package of a build in a scratch folder and checks it:
#   check_package.sh BUILD_DIR
# its files (the four programs, their manual pages, every example under
# /usr/share/doc/<package>/examples), its declared runtime dependencies
# (libchafa, libpng) and that the packaged (stripped) programs start.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package was built"; cat "$scratch/cpack.log"; exit 1; }
package=$(dpkg-deb -f "$deb" Package)
contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $NF }')

status=0
expect() {  # expect MODE_PATTERN PATH: the package holds PATH with a mode like MODE_PATTERN
  if ! grep -qE "^$1 \./${2//./\\.}\$" <<<"$contents"; then
    echo "missing from $(basename "$deb"): /$2"; status=1
  fi
}
programs=(tabelor sym-approx asym-approx multiband-approx)
for program in "${programs[@]}"; do
  expect '-rwxr-xr-x' "usr/bin/$program"
  expect '-rw-r--r--' "usr/share/man/man1/$program.1.gz"
done
for example in "$source_dir"/examples/*; do
  expect '-rw-r--r--' "usr/share/doc/$package/examples/$(basename "$example")"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libchafa libpng; do
  grep -qE "(^|, )$library[0-9.-]*( |,|$)" <<<"$depends" || { echo "Depends does not name $library: $depends"; status=1; }
done

# The packaged programs run (stripping left them whole).
dpkg-deb -x "$deb" "$scratch/root"
for program in "${programs[@]}"; do
  "$scratch/root/usr/bin/$program" --version >/dev/null || { echo "the packaged $program does not start"; status=1; }
done

[ $status -eq 0 ] && echo "$(basename "$deb"): programs, manual pages, examples; Depends: $depends"
exit $status
