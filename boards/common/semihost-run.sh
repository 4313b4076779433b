#!/bin/sh
# Runs a bare-metal program under QEMU and hands it its arguments through
# semihosting, so that a target program gets argv as a host program does.
#   semihost-run.sh <qemu> <qemu option>... -kernel <program> [<argument>...]
# The program is also argv[0]. QEMU joins the arguments into one command
# line with spaces, which the target splits again at spaces, so an argument
# must hold no space (and must not be empty); a comma is doubled, as QEMU's
# option syntax wants it.
n=0
for word; do
  [ "$word" = -kernel ] && break
  n=$((n + 1))
done
if [ $# -lt $((n + 2)) ]; then
  echo "usage: $0 <qemu> <qemu option>... -kernel <program> [<argument>...]" >&2
  exit 2
fi

config=enable=on,target=native
at=0
for word; do
  at=$((at + 1))
  [ $at -le $((n + 1)) ] && continue
  case $word in
    '' | *' '* | *'	'*)
      echo "$0: argument '$word' is empty or holds a space; semihosting would split it" >&2
      exit 2 ;;
  esac
  [ $at -eq $((n + 2)) ] && program=$word
  config="$config,arg=$(printf '%s' "$word" | sed 's/,/,,/g')"
done

# Keeps the first n words, the QEMU command and its options.
at=0
for word; do
  shift
  at=$((at + 1))
  [ $at -le $n ] && set -- "$@" "$word"
done
exec "$@" -semihosting-config "$config" -kernel "$program"
