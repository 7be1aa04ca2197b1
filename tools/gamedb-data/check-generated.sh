#!/bin/sh
# Fails when resources/gamedb/wzry.sql is not what the tables beside this
# script give: the SQL is generated, never edited by hand.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
python3 "$here/generate.py" "$out"
if ! cmp -s "$out" "$here/../../resources/gamedb/wzry.sql"; then
    echo "resources/gamedb/wzry.sql differs from what tools/gamedb-data/generate.py writes; run it and commit the result" >&2
    diff "$here/../../resources/gamedb/wzry.sql" "$out" | head -20 >&2
    exit 1
fi
