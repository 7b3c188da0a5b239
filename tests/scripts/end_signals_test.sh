#!/usr/bin/env bash
# The end of the session (logout, shutdown) sends SIGTERM or SIGHUP: the program ends as
# its exit button ends it, with exit code 0, instead of being killed where it stands.
set -uo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
running=""
trap '[[ -n $running ]] && kill -KILL "$running" 2> /dev/null; rm -rf -- "$work"' EXIT

failures=0
for signal in TERM HUP; do
  program=$work/$signal
  mkdir "$program"
  cp "$build/carvetra" "$program/"
  "$build/carvetra-mkpassword" "$program"
  HOME=$work QT_QPA_PLATFORM=offscreen "$program/carvetra" > "$work/output" 2>&1 &
  running=$!
  # Up once start-up has made the archives the lists read.
  for _ in $(seq 100); do
    [[ -e $program/Veicoli.pro && -e $program/Deleghe.pro ]] && break
    sleep 0.1
  done
  sleep 0.5
  kill -"$signal" "$running"
  code=""
  for _ in $(seq 100); do
    if ! kill -0 "$running" 2> /dev/null; then
      wait "$running"
      code=$?
      break
    fi
    sleep 0.1
  done
  running=""
  if [[ $code != 0 ]]; then
    echo "FAILED: SIG$signal ended the program with ${code:-no end within 10 s}" >&2
    cat "$work/output" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
