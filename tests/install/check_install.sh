#!/usr/bin/env bash
# Installs a build into a scratch root and checks that the desktop finds the program, its entry,
# its icons, its metainfo and the sample models where it looks for them.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
app=io.github.kvadrilon.Kvadrilon
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_file() {
    [[ -f $usr/$1 ]] || fail "$1 is not installed"
}

expect_png() {
    local file=$usr/share/icons/hicolor/$1x$1/apps/kvadrilon.png
    if [[ ! -f $file ]]; then
        fail "the $1x$1 icon is not installed"
    elif ! file "$file" | grep -q "PNG image data, $1 x $1,"; then
        fail "the $1x$1 icon is not a $1x$1 PNG: $(file -b "$file")"
    fi
}

# The value of a key in the desktop entry's main group.
desktop_key() {
    sed -n "s/^$1=//p" "$usr/share/applications/$app.desktop" | head -n 1
}

[[ -x $usr/bin/kvadrilon ]] || fail "bin/kvadrilon is not installed as a program"
expect_file "share/applications/$app.desktop"
expect_file "share/metainfo/$app.metainfo.xml"
expect_file share/icons/hicolor/scalable/apps/kvadrilon.svg
expect_png 48
expect_png 128

for model in "$source"/examples/*.asc; do
    installed=$usr/share/kvadrilon/examples/$(basename "$model")
    cmp -s "$model" "$installed" || fail "$(basename "$model") is not installed as it is in examples/"
done

if [[ -f $usr/share/applications/$app.desktop ]]; then
    exec_name=$(desktop_key Exec)
    exec_name=${exec_name%% *}
    [[ -x $usr/bin/$exec_name ]] || fail "the entry starts '$exec_name', which is not in bin/"
    icon=$(desktop_key Icon)
    [[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
        fail "the entry's icon '$icon' is not among the installed icons"
fi

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$usr/share/applications/$app.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is not installed; the desktop entry is not validated"
fi

# validate-tree also checks that the metainfo's launchable names an installed desktop entry.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net --explain "$root" || fail "appstreamcli validate-tree"
else
    echo "appstreamcli is not installed; the metainfo is not validated"
fi

if ((failures > 0)); then
    echo "$failures install check(s) failed"
    exit 1
fi
echo "The installed tree is complete"
