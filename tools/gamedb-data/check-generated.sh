#!/bin/sh
# Fails when resources/gamedb/wzry.sql or resources/fwdb.json is not what the
# tables beside this script give: both are generated, never edited by hand.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sql=$(mktemp)
runes=$(mktemp)
trap 'rm -f "$sql" "$runes"' EXIT
python3 "$here/generate.py" "$sql" "$runes"
status=0
for pair in "$sql:resources/gamedb/wzry.sql" "$runes:resources/fwdb.json"; do
    made=${pair%%:*}
    shipped=${pair#*:}
    if ! cmp -s "$made" "$here/../../$shipped"; then
        echo "$shipped differs from what tools/gamedb-data/generate.py writes; run it and commit the result" >&2
        diff "$here/../../$shipped" "$made" | head -20 >&2
        status=1
    fi
done
exit $status
