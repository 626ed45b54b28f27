#!/usr/bin/env bash
# Runs a test program as an unprivileged user: as root, as "nobody", from a copy in a folder that
# user can reach; as anyone else, as they are.
# Usage: run-unprivileged.sh PROGRAM
set -euo pipefail

program=$1
if [[ $(id -u) -ne 0 ]]; then
    exec "$program"
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$program" "$folder/"
cd "$folder"
setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
    env TMPDIR=/tmp "$folder/$(basename "$program")"
