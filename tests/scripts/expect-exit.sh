#!/bin/sh
# Runs a command that must fail: expect-exit.sh STATUS TEXT COMMAND...
# Passes, silently, when the command exits with STATUS and its standard error contains TEXT;
# otherwise prints what the command said and why it does not pass.
expected=$1
text=$2
shift 2
err=$("$@" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne "$expected" ]; then
    printf '%s\n' "$err"
    echo "expect-exit: exit status $status, expected $expected" >&2
    exit 1
fi
case $err in
    *"$text"*) exit 0 ;;
esac
printf '%s\n' "$err"
echo "expect-exit: standard error does not say: $text" >&2
exit 1
