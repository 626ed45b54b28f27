#!/usr/bin/env bash
# Installs a build into a scratch root and checks that the desktop finds the program, its entry,
# its icons, its metainfo and the sample models where it looks for them, that the manual page
# reads without a warning, and that the copyright file and the changelog are Debian's.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

build=$1
source=$2
version=$3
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

# Compressed as Debian wants it: gzip at maximal compression, with no file name or time stamp.
expect_gzip_9n() {
    local file=$usr/$1 description
    [[ -f $file ]] || return 0
    description=$(file -b "$file")
    [[ $description == "gzip compressed data, max compression,"* ]] ||
        fail "$1 is not compressed with gzip -9n: $description"
}

# Runs a validator; any message at all, or a failure, is a finding.
expect_silent() {
    local what=$1 output
    shift
    if ! output=$("$@" 2>&1) || [[ -n $output ]]; then
        fail "$what: ${output:-exit status not 0}"
    fi
}

# A formatter's warnings, on standard error, without the page it writes to standard output.
warnings_of() {
    "$@" 2>&1 >/dev/null
}

# The value of a key in the desktop entry's main group.
desktop_key() {
    sed -n "s/^$1=//p" "$usr/share/applications/$app.desktop" | head -n 1
}

[[ -x $usr/bin/kvadrilon ]] || fail "bin/kvadrilon is not installed as a program"
expect_file "share/applications/$app.desktop"
expect_file "share/metainfo/$app.metainfo.xml"
expect_file "share/mime/packages/$app.xml"
expect_file share/icons/hicolor/scalable/apps/kvadrilon.svg
expect_png 48
expect_png 128
expect_file share/man/man1/kvadrilon.1.gz
expect_file share/doc/kvadrilon/copyright
expect_file share/doc/kvadrilon/changelog.gz
expect_gzip_9n share/man/man1/kvadrilon.1.gz
expect_gzip_9n share/doc/kvadrilon/changelog.gz

for model in "$source"/examples/*.asc "$source"/examples/*.ktask; do
    installed=$usr/share/kvadrilon/examples/$(basename "$model")
    cmp -s "$model" "$installed" || fail "$(basename "$model") is not installed as it is in examples/"
done

if [[ -f $usr/share/applications/$app.desktop ]]; then
    exec_name=$(desktop_key Exec)
    exec_name=${exec_name%% *}
    [[ -x $usr/bin/$exec_name ]] || fail "the entry starts '$exec_name', which is not in bin/"
    # Every type the entry opens is one the installed types define.
    for type in $(desktop_key MimeType | tr ';' ' '); do
        grep -qF "type=\"$type\"" "$usr/share/mime/packages/$app.xml" 2>/dev/null ||
            fail "the entry opens $type, which no installed type defines"
    done
    icon=$(desktop_key Icon)
    [[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
        fail "the entry's icon '$icon' is not among the installed icons"
fi

manual=$usr/share/man/man1/kvadrilon.1.gz
if [[ -f $manual ]]; then
    # Plain ASCII terminals and UTF-8 ones both, and groff with every warning on.
    expect_silent "man (C locale)" warnings_of env LC_ALL=C man --warnings -l "$manual"
    expect_silent "man (UTF-8)" warnings_of env LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$manual"
    expect_silent "groff" groff -man -ww -z < <(zcat "$manual")
fi

copyright=$usr/share/doc/kvadrilon/copyright
if [[ -f $copyright ]]; then
    head -n 1 "$copyright" |
        grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    # The last paragraph holds the licence text of LICENSE, each line indented by one space and
    # each empty line written " .".
    licence=$(sed -n '/^License: Expat$/h; /^License: Expat$/!H; ${x;p}' "$copyright" | tail -n +2)
    [[ $licence == "$(sed -n '/^Permission/,$p' "$source/LICENSE" | sed 's/^$/./; s/^/ /')" ]] ||
        fail "the copyright file's licence text is not the one in LICENSE"
    copyright_line=$(sed -n '1s/^Copyright (c) //p' "$source/LICENSE")
    grep -qxF "Copyright: $copyright_line" "$copyright" ||
        fail "the copyright file does not name '$copyright_line'"
fi

changelog=$usr/share/doc/kvadrilon/changelog.gz
if [[ -f $changelog ]]; then
    zcat "$changelog" >"$root/changelog"
    latest=$(dpkg-parsechangelog -l "$root/changelog" -S Version 2>&1) || latest="unreadable: $latest"
    [[ $latest == "$version" ]] || fail "the changelog's latest version is $latest, not $version"
fi

desktop=$usr/share/applications/$app.desktop
[[ ! -f $desktop ]] || expect_silent desktop-file-validate desktop-file-validate "$desktop"

# Warnings, infos and hints all count (pedantic notes are not shown); validate-tree also checks
# that the metainfo's launchable names an installed desktop entry.
appstream_silent() {
    local what=$1 output
    shift
    if ! output=$(appstreamcli "$@" --no-net --explain 2>&1) || grep -q '^ *[EWI]: ' <<<"$output"; then
        fail "appstreamcli $what: $output"
    fi
}
metainfo=$usr/share/metainfo/$app.metainfo.xml
[[ ! -f $metainfo ]] || appstream_silent validate validate "$metainfo"
appstream_silent validate-tree validate-tree "$root"

if ((failures > 0)); then
    echo "$failures install check(s) failed"
    exit 1
fi
echo "The installed tree is complete"
