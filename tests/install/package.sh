#!/usr/bin/env bash
# Builds the Debian package of a build folder with cpack, checks that its dependencies come from
# the program's shared libraries, that it holds the installed tree and that lintian finds no error
# or warning in it, and prints its path.
# Usage: package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
out=$build/package
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$build/cpack.log" 2>&1 ||
    { cat "$build/cpack.log"; exit 1; }
debs=("$out"/*.deb)
deb=${debs[0]}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# dpkg-shlibdeps writes versioned dependencies on the libraries' packages; no one lists them by hand.
depends=$(dpkg-deb --info "$deb" | sed -n 's/^ Depends: //p')
IFS=, read -ra entries <<<"${depends//, /,}"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    found=no
    for entry in "${entries[@]}"; do
        [[ $entry == "$library (>= "*")" ]] && found=yes
    done
    [[ $found == yes ]] || fail "Depends does not name $library with a version: '$depends'"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in ./usr/bin/kvadrilon \
    ./usr/share/applications/io.github.kvadrilon.Kvadrilon.desktop \
    ./usr/share/metainfo/io.github.kvadrilon.Kvadrilon.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/kvadrilon.svg \
    ./usr/share/icons/hicolor/48x48/apps/kvadrilon.png \
    ./usr/share/icons/hicolor/128x128/apps/kvadrilon.png \
    ./usr/share/kvadrilon/examples/cube.asc \
    ./usr/share/man/man1/kvadrilon.1.gz \
    ./usr/share/doc/kvadrilon/copyright \
    ./usr/share/doc/kvadrilon/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done

# Errors and warnings are findings (and so is lintian failing to run); infos are not.
lintian_log=$build/lintian.log
lintian --fail-on error,warning "$deb" >"$lintian_log" 2>&1 ||
    fail "lintian:"$'\n'"$(grep -v '^running with root privileges' "$lintian_log")"

if ((failures > 0)); then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "$deb"
