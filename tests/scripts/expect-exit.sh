#!/bin/sh
# Runs a command that must fail: expect-exit.sh STATUS TEXT COMMAND...
# Passes when the command exits with STATUS and its standard error contains TEXT.
expected=$1
text=$2
shift 2
err=$("$@" 2>&1 >/dev/null)
status=$?
printf '%s\n' "$err"
if [ "$status" -ne "$expected" ]; then
    echo "expect-exit: exit status $status, expected $expected" >&2
    exit 1
fi
case $err in
    *"$text"*) exit 0 ;;
esac
echo "expect-exit: standard error does not say: $text" >&2
exit 1
