#!/usr/bin/env bash
# Peak memory (KiB, /usr/bin/time -f %M) of each command that reads the
# statement, on a list of COUNT teachers (20000 unless given), against
# «Продовжити» on the same file. With COPIES, the statement is that list
# repeated so many times (26 copies of 20000 teachers: 200 MB); with
# LIMIT_KIB, each command runs under that address-space limit (ulimit -v)
# and one that fails says so.
#
#   scripts/read-memory.sh [COUNT] [BUILD_DIR]
#   COPIES=26 LIMIT_KIB=1048576 scripts/read-memory.sh
set -euo pipefail
count=${1:-20000}
build=$(realpath "${2:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
app=$build/app/tarifikatsiya
mkdir -p "$work/d"
: >"$work/s"
"$build/bench/write_teacher_replay" "$count" "$work/add.jsonl"
"$app" --dir "$work/d" --settings "$work/s" --replay "$work/add.jsonl" >/dev/null 2>&1
statement=$(find "$work/d" -name 'Тарифікація *.txt' | head -1)
if [ -n "${COPIES:-}" ]; then
    # the list holds no title, so its blocks repeated are a statement too
    for _ in $(seq 2 "$COPIES"); do cat "$statement"; done >"$work/more"
    cat "$work/more" >>"$statement"
    rm "$work/more"
fi
printf 'statement: %s teachers, %s bytes\n' "$((count * ${COPIES:-1}))" "$(stat -c %s "$statement")"
run() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$work/one.jsonl"
    local kib
    if ! kib=$( (
        [ -z "${LIMIT_KIB:-}" ] || ulimit -v "$LIMIT_KIB"
        /usr/bin/time -f %M -o "$work/peak" "$app" --dir "$work/d" --settings "$work/s" \
            --replay "$work/one.jsonl" >"$work/out" 2>&1
    ) && cat "$work/peak"); then
        printf '%-14s failed: %s\n' "$name" "$(tail -c 300 "$work/out" | tr '\n' ' ')"
        return
    fi
    printf '%-14s %8s KiB\n' "$name" "$kib"
}
run mnuContinue '{"menu": "mnuContinue"}'
run mnuTeachers '{"menu": "mnuTeachers"}'
run mnuSaveSheet '{"menu": "mnuSaveSheet"}'
run mnuList '{"menu": "mnuList"}' '{"answer": {}}'
run mnuRerate '{"menu": "mnuRerate"}'
# these two change the file, so they come last: a pick and its removal, then
# the summary of a continued run (which writes the sheet and the list again)
run mnuRemove '{"menu": "mnuTeachers"}' '{"pick": 2}' '{"menu": "mnuRemove"}'
run mnuSummary '{"menu": "mnuContinue"}' '{"menu": "mnuSummary"}'
