#!/usr/bin/env bash
# Installs the program built in the folder given as argument, as "make install" does,
# into home folders of the test's own, and checks what a user relies on: the program in
# its folder with the guide and the delivered password, a valid menu entry that starts
# it, an update that leaves the data and the chosen password alone, a removal that
# leaves them too, and no program folder inside the sources.
set -uo pipefail

build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd -P)
install=$root/scripts/install-program
work=$(mktemp -d)
running=""
trap '[[ -n $running ]] && kill "$running" 2> /dev/null; rm -rf -- "$work"' EXIT

failures=0
check() {
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}
same() { cmp -s -- "$1" "$2"; }
missing() { [[ ! -e $1 ]]; }

# Runs the install script with only the given variables: no CARVETRA_HOME or
# XDG_DATA_HOME of the machine running the tests leaks in.
run_install() {
  env -u CARVETRA_HOME -u XDG_DATA_HOME "$@" > "$work/output" 2>&1
}

# The delivered password, as a fresh installation writes it.
mkdir "$work/delivered"
"$build/carvetra-mkpassword" "$work/delivered"

# A first installation in the default folder.
home=$work/home
program=$home/Carvetra
menu=$home/.local/share/applications/carvetra.desktop
icon=$home/.local/share/icons/hicolor/scalable/apps/carvetra.svg
check "install into ~/Carvetra" run_install HOME="$home" "$install" "$build"
check "the executable" same "$build/carvetra" "$program/carvetra"
check "the executable can run" test -x "$program/carvetra"
check "the guide" same "$build/Guida.pdf" "$program/Guida.pdf"
check "the delivered password" same "$work/delivered/unins000.dll" "$program/unins000.dll"
check "the icon" same "$root/scripts/carvetra.svg" "$icon"
check "a valid menu entry" desktop-file-validate "$menu"
check "the entry starts the installed program" grep -qxF "Exec=\"$program/carvetra\"" "$menu"
check "the entry shows the icon" grep -qxF "Icon=carvetra" "$menu"

# The installed program keeps its data beside itself, wherever it is started from:
# starting creates the two archives in its folder.
(cd "$work" && exec "$program/carvetra" > /dev/null 2>&1) &
running=$!
for _ in $(seq 100); do
  [[ -e $program/Veicoli.pro && -e $program/Deleghe.pro ]] && break
  sleep 0.1
done
kill "$running" 2> /dev/null
wait "$running" 2> /dev/null
running=""
check "the program creates its archives in its own folder" test -e "$program/Veicoli.pro" -a -e "$program/Deleghe.pro"
check "nothing in the folder it was started from" missing "$work/Veicoli.pro"

# The same in a folder whose name is not UTF-8, as a Windows share may present it: the
# program works with the name's bytes, never with "/" or the current folder instead.
odd=$work/caff$'\xe8'
mkdir "$odd"
cp "$build/carvetra" "$odd/"
(cd "$work" && exec "$odd/carvetra" > /dev/null 2>&1) &
running=$!
for _ in $(seq 100); do
  [[ -e $odd/Veicoli.pro && -e $odd/Deleghe.pro ]] && break
  sleep 0.1
done
kill "$running" 2> /dev/null
wait "$running" 2> /dev/null
running=""
check "a folder named with bytes that are not UTF-8 holds the archives" test -e "$odd/Veicoli.pro" -a -e "$odd/Deleghe.pro"
check "nothing beside that folder" missing "$work/Veicoli.pro"

# An update replaces the program and the guide, never the user's data or password.
printf 'carta' > "$program/Veicoli.pro"
printf 'delega' > "$program/Deleghe.pro"
printf 'certificato' > "$program/2021.pra"
printf '[Numerazione Certificati]\r\nInizio=40\r\n' > "$program/Carvetra.ini"
printf '[Accesso]\r\nValore=9B\r\n' > "$program/unins000.dll"
mkdir -p "$program/Documenti_Allegati"
printf 'allegato' > "$program/Documenti_Allegati/libretto.pdf"
cp -a "$program" "$work/before"
printf 'vecchio' > "$program/carvetra"
printf 'vecchia' > "$program/Guida.pdf"
check "install over an installation" run_install HOME="$home" "$install" "$build"
check "the executable is updated" same "$build/carvetra" "$program/carvetra"
check "the guide is updated" same "$build/Guida.pdf" "$program/Guida.pdf"
for kept in Veicoli.pro Deleghe.pro 2021.pra Carvetra.ini unins000.dll Documenti_Allegati/libretto.pdf; do
  check "an update keeps $kept" same "$work/before/$kept" "$program/$kept"
done

# Another folder, named by CARVETRA_HOME with blanks and characters the entry must
# escape, and the menu under XDG_DATA_HOME.
other=$work/'Archivi $HOME "ditta" 100%'
share=$work/share
check "install into CARVETRA_HOME" run_install HOME="$home" CARVETRA_HOME="$other" XDG_DATA_HOME="$share" "$install" "$build"
check "the executable in CARVETRA_HOME" same "$build/carvetra" "$other/carvetra"
check "a valid entry for a folder with blanks" desktop-file-validate "$share/applications/carvetra.desktop"
check "the folder's characters escaped in the entry" grep -qxF \
  "Exec=\"$work/Archivi \\\\\$HOME \\\\\"ditta\\\\\" 100%%/carvetra\"" "$share/applications/carvetra.desktop"

# Cards left in a build folder by a program that ran there go into a program folder
# that has no data yet, with their password; never over data a program folder has.
old=$work/old-build
mkdir -p "$old/Documenti_Allegati"
cp "$build/carvetra" "$build/Guida.pdf" "$build/carvetra-mkpassword" "$old/"
printf 'vecchia carta' > "$old/Veicoli.pro"
printf 'vecchio certificato' > "$old/2019.pra"
printf '[Accesso]\r\nValore=9C\r\n' > "$old/unins000.dll"
printf 'vecchio allegato' > "$old/Documenti_Allegati/foto.jpg"
fresh=$work/fresh
check "install from a build folder holding cards" run_install HOME="$home" CARVETRA_HOME="$fresh" \
  XDG_DATA_HOME="$share" "$install" "$old"
for carried in Veicoli.pro 2019.pra unins000.dll Documenti_Allegati/foto.jpg; do
  check "a new program folder receives $carried" same "$old/$carried" "$fresh/$carried"
  check "the build folder keeps $carried" test -e "$old/$carried"
done
printf 'nuova carta' > "$old/Veicoli.pro"
check "install again from that build folder" run_install HOME="$home" CARVETRA_HOME="$fresh" \
  XDG_DATA_HOME="$share" "$install" "$old"
check "never over the data of the program folder" grep -qx 'vecchia carta' "$fresh/Veicoli.pro"
check "the data of another program folder is left alone" same "$work/before/Veicoli.pro" "$program/Veicoli.pro"

# A program folder inside the sources would go with the build tree.
inside=$root/build-install-test
check "a folder inside the sources is refused" \
  test "$(run_install HOME="$home" CARVETRA_HOME="$inside" "$install" "$build"; echo $?)" -ne 0
check "the refused folder is not created" missing "$inside"

# Removing takes the program and its menu entry, never the data or the password.
check "remove" run_install HOME="$home" "$install" --remove
for gone in "$program/carvetra" "$program/Guida.pdf" "$menu" "$icon"; do
  check "removing takes ${gone#"$work"/}" missing "$gone"
done
for kept in Veicoli.pro Deleghe.pro 2021.pra Carvetra.ini unins000.dll Documenti_Allegati/libretto.pdf; do
  check "removing keeps $kept" same "$work/before/$kept" "$program/$kept"
done

if ((failures > 0)); then
  echo "$failures checks failed; the last output of the install script:" >&2
  cat "$work/output" >&2
  exit 1
fi
echo "every check passed"
