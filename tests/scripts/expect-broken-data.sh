#!/bin/sh
# Runs carpark on a copy of the game's data with one file broken by a sed expression:
#   expect-broken-data.sh DATA FILE SED TEXT COMMAND...
# Passes, silently, when the command exits with status 1, the first line of its standard error
# says TEXT (the file and the place) and nothing claims a level went on without the file;
# otherwise prints what the command said and why it does not pass.
data=$1
file=$2
edit=$3
text=$4
shift 4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data" && sed -i "$edit" "$work/data/$file" || exit 1
if cmp -s "$data/$file" "$work/data/$file"; then
    echo "expect-broken-data: the edit '$edit' changes nothing in $file" >&2
    exit 1
fi
CARPARK_GAME_DATA="$work/data" "$@" --data-dir "$work/profile" >/dev/null 2>"$work/err"
status=$?
first=$(head -n 1 "$work/err")
fail() {
    cat "$work/err"
    echo "expect-broken-data: $1" >&2
    exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
case $first in
    *"$text"*) ;;
    *) fail "the first line does not say: $text" ;;
esac
! grep -q "spawned no car" "$work/err" || fail "a level went on without its cars"
exit 0
