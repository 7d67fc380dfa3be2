#!/usr/bin/env bash
# The twin check: random operator replays run through the Linux program and
# through the Windows program under wine must give the same exit status, the
# same messages and errors (each system's data folder read as <data>, and "\"
# as "/") and the same files, byte for byte.
#
#     twin_check.sh GENERATOR LINUX_PROGRAM WINDOWS_PROGRAM COUNT SEED
#
# Runs in the Windows suite (scripts/windows-test), whose wine prefix, server
# and display it uses.
set -euo pipefail
generator=$(realpath "$1") linux=$(realpath "$2") windows=$(realpath "$3") count=$4 seed=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt's own warning about a missing runtime folder is not the program's
mkdir -m 700 "$work/runtime"
"$generator" "$seed" "$count" "$work/replays"

# A run that ended with status 1, which the program never gives, having said
# and written nothing, never reached the program (a loaded machine once made
# one such start fail): it is run once more, and the check says so.
unstarted() {
    [ "$(cat status)" = 1 ] && [ ! -s out ] && [ ! -s err ] && [ -z "$(ls -A data)" ]
}

# one replay on both systems; prints its name when they differ
twin() {
    local name=$1 side
    for side in linux windows; do mkdir -p "$work/$side/$name/data"; done
    local folder replay
    folder="Z:${work//\//\\}\\windows\\$name\\data"
    replay="Z:${work//\//\\}\\replays\\$name.jsonl"
    for try in 1 2; do
        (cd "$work/linux/$name" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" timeout 120 "$linux" \
            --dir "$PWD/data" --replay "$work/replays/$name.jsonl" >out 2>err; echo $? >status) || true
        (cd "$work/linux/$name" && unstarted) || break
        echo "twin check: $name started again on Linux: its first run ended with status 1 before the program began" >&2
    done
    for try in 1 2; do
        (cd "$work/windows/$name" && timeout 120 wine "$windows" --dir "$folder" --replay "$replay" \
            >out 2>err; echo $? >status) || true
        (cd "$work/windows/$name" && unstarted) || break
        echo "twin check: $name started again on Windows: its first run ended with status 1 before the program began" >&2
    done
    for side in linux windows; do
        local data="$work/$side/$name/data"
        [ "$side" = linux ] || data="Z:$work/$side/$name/data"
        for stream in out err; do
            DATA=$data perl -pe 's{\\\\}{/}g; s{\\}{/}g; s{\Q$ENV{DATA}\E}{<data>}g' \
                "$work/$side/$name/$stream" >"$work/$side/$name/$stream.mapped"
        done
        rm "$work/$side/$name/out" "$work/$side/$name/err"
    done
    diff -r "$work/linux/$name" "$work/windows/$name" >"$work/$name.diff" 2>&1 || echo "$name"
}
export -f twin unstarted
export work linux windows
ls "$work/replays" | sed 's/\.jsonl$//' | xargs -P "${TWIN_JOBS:-4}" -I{} bash -c 'twin {}' >"$work/differing"

ended=$(cat "$work"/linux/*/status | grep -cx 0 || true)
written=$(find "$work"/linux/*/data -type f | wc -l)
echo "twin check: $count replays of seed $seed; $ended ran to their end, writing $written files"
if [ -s "$work/differing" ]; then
    echo "$(wc -l <"$work/differing") replays differ between the Linux and the Windows program:"
    for name in $(sort "$work/differing" | head -n 5); do
        echo "== $name.jsonl"
        cat "$work/replays/$name.jsonl"
        head -n 40 "$work/$name.diff"
    done
    exit 1
fi
