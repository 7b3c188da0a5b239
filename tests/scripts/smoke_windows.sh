#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine inside a virtual X screen:
#
#   tests/scripts/smoke_windows.sh LINUX_BUILD WINDOWS_BUILD
#
# The setup program installs silently into a fresh Wine prefix, into a folder whose name
# is not ASCII; the program starts on Qt's real windows platform; the same keys and
# clicks as a clerk's log in with the delivered password, save a vehicle card in the
# Veicoli editor and leave the program. The Linux program of LINUX_BUILD then does the
# same in a folder of its own, and the two Veicoli.pro files must be the same bytes.
# Then the uninstaller runs and must leave every data file.
#
# SMOKE_SHOTS=FOLDER keeps screenshots of every step there.
set -euo pipefail

[[ $# -eq 2 ]] || {
  echo "uso: $0 CARTELLA_LINUX CARTELLA_WINDOWS" >&2
  exit 2
}
host=$(realpath -- "$1")
out=$(realpath -- "$2")

# Everything runs inside its own X server; the script starts itself again there.
if [[ -z ${SMOKE_INSIDE_X:-} ]]; then
  export SMOKE_INSIDE_X=1
  exec xvfb-run -a -s '-screen 0 1920x1080x24' bash "$0" "$@"
fi

setup=$(ls "$out"/Carvetra-Setup-*.exe | head -n 1)
work=$(mktemp -d /tmp/carvetra-smoke.XXXXXX)
shots=${SMOKE_SHOTS:-$work/shots}
mkdir -p "$shots" "$work/home"
pids=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  WINEPREFIX=$work/wine wineserver -k 2> /dev/null || true
  if [[ $status -eq 0 ]]; then rm -rf -- "$work"; else echo "smoke: cartella di lavoro lasciata in $work" >&2; fi
}
trap cleanup EXIT

fail() {
  echo "smoke: $*" >&2
  import -window root "$shots/fallito.png" 2> /dev/null || true
  exit 1
}
step() { echo "smoke: $*" >&2; }

# Wine in a prefix of its own, with a home of its own (its desktop folder is linked to
# the home's), no menu entries on this machine, no offer to install Mono or Gecko.
export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

# The window whose title matches, once it has appeared.
await_window() {
  local title=$1 id
  for _ in $(seq 1 120); do
    id=$(xdotool search --onlyvisible --name "$title" 2> /dev/null | head -n 1 || true)
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  fail "la finestra \"$title\" non compare"
}

# A click at a point of the 995 x 692 panel a large window centres in itself.
click_panel() {
  local window=$1 x=$2 y=$3 w h
  eval "$(xdotool getwindowgeometry --shell "$window")"
  w=$WIDTH
  h=$HEIGHT
  local left=$(((w - 995) / 2)) top=$(((h - 692) / 2))
  ((left < 0)) && left=0
  ((top < 0)) && top=0
  xdotool mousemove --window "$window" $((left + x)) $((top + y)) click 1
}

# What a clerk does: log in, open the vehicles, fill a card, save it, leave.
use_program() {
  local name=$1 window
  window=$(await_window '^ Carvetra$')
  sleep 1
  import -window root "$shots/$name-1-accesso.png"
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
  xdotool type --delay 40 lanternablusud
  xdotool key Return
  window=$(await_window 'Gestione demolizioni e rottamazioni')
  sleep 2
  import -window root "$shots/$name-2-avvio.png"
  click_panel "$window" 164 264
  window=$(await_window 'Veicoli e Proprietari')
  sleep 2
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
  # The focus starts on the vehicle's class; Tab goes through the card in order.
  for text in AUTOVETTURA "FIAT" "PANDA 1.2" "AB123CD" "ZFA16900000123456" "2005" "PORTIERA ANT. SX"; do
    xdotool type --delay 40 "$text"
    xdotool key Tab
  done
  xdotool type --delay 40 "ROSSI MARIO"
  sleep 0.5
  import -window root "$shots/$name-3-scheda.png"
  xdotool key ctrl+s
  sleep 2
  import -window root "$shots/$name-4-salvata.png"
  # The message that the card is in the archive.
  xdotool key Return
  sleep 1
  click_panel "$window" 966 26
  window=$(await_window 'Gestione demolizioni e rottamazioni')
  sleep 1
  click_panel "$window" 951 44
}

win_path() { printf 'Z:%s' "${1//\//\\}"; }

step "prefisso Wine"
wine wineboot --init > /dev/null 2>&1 || true
wineserver -w

# A folder name that is not ASCII ("Città", the euro sign); NSIS takes /D= only unquoted,
# so without blanks here.
folder="$work/AutodemolizioniCittà€"
step "installazione silenziosa in $folder"
wine "$setup" /S "/D=$(win_path "$folder")" || fail "il programma di installazione non è riuscito"
wineserver -w
for f in carvetra.exe unins000.dll "Disinstalla Carvetra.exe" Guida.pdf qtbase_it.qm platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll Qt6Core.dll; do
  [[ -f $folder/$f ]] || fail "manca $f nella cartella installata"
done
lnk=$(find "$WINEPREFIX/drive_c/users" "$HOME" -name 'Carvetra.lnk' 2> /dev/null | wc -l)
((lnk >= 2)) || fail "mancano i collegamenti nel menu Start e sul desktop ($lnk trovati)"

step "Carvetra per Windows: accesso, scheda, uscita"
(cd "$folder" && exec wine carvetra.exe) > "$work/wine.log" 2>&1 &
pids+=($!)
use_program windows
for _ in $(seq 1 40); do
  pgrep -f 'carvetra.exe' > /dev/null || break
  sleep 0.5
done
pgrep -f 'carvetra.exe' > /dev/null && fail "il programma non si è chiuso"
wineserver -w

step "Carvetra per Linux: le stesse operazioni"
linux="$work/linux"
mkdir -p "$linux"
cp "$host/carvetra" "$linux/"
cp "$out/delivered/unins000.dll" "$linux/"
QT_QPA_PLATFORM=xcb "$linux/carvetra" > "$work/linux.log" 2>&1 &
pids+=($!)
use_program linux
wait "${pids[-1]}" || fail "il programma per Linux non è terminato bene"

[[ -s $folder/Veicoli.pro ]] || fail "Veicoli.pro non è stato scritto sotto Windows"
[[ -s $linux/Veicoli.pro ]] || fail "Veicoli.pro non è stato scritto sotto Linux"
grep -q 'AB123CD' "$folder/Veicoli.pro" || fail "la scheda salvata sotto Windows non contiene la targa"
cmp "$folder/Veicoli.pro" "$linux/Veicoli.pro" || fail "le schede salvate sotto Windows e sotto Linux differiscono"
step "Veicoli.pro uguale byte per byte ($(stat -c %s "$folder/Veicoli.pro") byte)"

step "disinstallazione"
data=$(cd "$folder" && find . -type f ! -name '*.exe' ! -name '*.dll' ! -name '*.qm' ! -name 'Guida.pdf' | sort)
wine "$folder/Disinstalla Carvetra.exe" /S || fail "la disinstallazione non è riuscita"
wineserver -w
# The uninstaller copies itself away and runs from there; give it a moment.
for _ in $(seq 1 20); do
  [[ -f $folder/carvetra.exe ]] || break
  sleep 0.5
done
[[ ! -f $folder/carvetra.exe && ! -f $folder/Qt6Core.dll ]] || fail "la disinstallazione ha lasciato il programma"
[[ -f $folder/unins000.dll ]] || fail "la disinstallazione ha tolto il file della password"
while read -r f; do
  [[ -z $f || -f $folder/$f ]] || fail "la disinstallazione ha tolto $f"
done <<< "$data"
step "riuscito"
