#!/usr/bin/env bash
# scripts/check-layers passes on the tree as it is, and fails, naming the cause, on a
# copy of src/ with a cycle between two folders, with a cycle through several, with the
# shared window parts including a window, and with a Qt header in the core.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/check-layers
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

out=$("$check" "$root") || fail "the tree itself: $out"
[[ $out == *", 0 cycles, 0 core files with Qt" ]] || fail "unexpected summary: $out"

# refused EXPECTED EDIT...: a fresh copy of src/ with each EDIT (FILE:LINE TO ADD) made;
# check-layers must refuse it and print EXPECTED.
refused() {
  local expected=$1
  shift
  rm -rf "$tmp/tree" && mkdir "$tmp/tree" && cp -r "$root/src" "$tmp/tree/"
  local edit
  for edit in "$@"; do
    sed -i "1a ${edit#*:}" "$tmp/tree/src/${edit%%:*}"
  done
  if out=$("$check" "$tmp/tree"); then fail "accepted: $*"; fi
  [[ $out == *"$expected"* ]] || fail "for $*: expected '$expected' in: $out"
}

refused "cycle between core/ini, core/text" 'core/text/text.cpp:#include "core/ini/ini.h"'
refused "core/io -> core/search (core/io/file.cpp)" 'core/io/file.cpp:#include "core/search/kinds.h"'
refused "gui/ui -> gui/app (gui/ui/look.cpp)" 'gui/ui/look.cpp:#include "gui/app/frminfo.h"'
refused "Qt header in the core: core/app/crypt.cpp" 'core/app/crypt.cpp:#include <QString>'
echo "check-layers: the tree passes, four planted faults are refused"
