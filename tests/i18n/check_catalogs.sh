#!/bin/sh
# Every text a person reads has a translation in both catalogs of its library, and the catalogs
# hold the sources' texts as they are now: a new or changed text cannot ship untranslated.
# Usage: check_catalogs.sh LUPDATE GENERATE_PROJECT CATALOGS PROJECTS -- LUPDATE_OPTIONS...
#   GENERATE_PROJECT: Qt's GenerateLUpdateProject.cmake; CATALOGS: the i18n folder;
#   PROJECTS: the build's .lupdate folder with each library's *_project.cmake.
set -eu
lupdate=$1 generate=$2 catalogs=$3 projects=$4
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$catalogs"/*.ts "$work"/
for project in "$projects"/*_project.cmake; do
    name=$(basename "$project" .cmake)
    sed "s#$catalogs/#$work/#g" "$project" >"$work/$name.cmake"
    cmake -DIN_FILE="$work/$name.cmake" -DOUT_FILE="$work/$name.json" -P "$generate"
    "$lupdate" -silent -project "$work/$name.json" "$@"
done

status=0
for catalog in "$work"/*.ts; do
    name=$(basename "$catalog")
    if ! cmp -s "$catalog" "$catalogs/$name"; then
        echo "$name: not as the sources are; run: cmake --build build/default --target update_translations"
        diff "$catalogs/$name" "$catalog" | head -n 20
        status=1
    fi
    unfinished=$(grep -c -e 'type="unfinished"' -e '<translation></translation>' \
        -e '<numerusform></numerusform>' "$catalog" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "$name: $unfinished texts without a translation:"
        grep -B 2 -e 'type="unfinished"' -e '<translation></translation>' "$catalog" |
            grep '<source>' | head -n 20
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "Every catalog is complete and up to date."
exit "$status"
