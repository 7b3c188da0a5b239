#!/usr/bin/env bash
# Runs scripts/install-deps against stand-ins for dpkg-query (every package missing),
# sudo and apt-get (which holds its lock for a given number of calls, or fails in
# another way), and checks that a held lock is waited for, saying so, and that any other
# failure, or a lock held too long, ends the script with an error.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd -P)
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/bin"

cat > "$work/bin/dpkg-query" << 'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat > "$work/bin/sudo" << 'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
# Fails with the lock message while $work/held counts down, then with $work/failure if
# present, else succeeds; every call is logged.
cat > "$work/bin/apt-get" << STUB
#!/usr/bin/env bash
echo "\$*" >> "$work/calls"
held=\$(cat "$work/held")
if ((held > 0)); then
  echo \$((held - 1)) > "$work/held"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
if [[ -e "$work/failure" ]]; then
  echo "E: Unable to locate package qt6-base-dev" >&2
  exit 100
fi
exit 0
STUB
chmod +x "$work/bin/"*

failures=0
fail() {
  echo "FAILED: $1" >&2
  sed 's/^/  /' "$work/output" >&2
  failures=$((failures + 1))
}

# install-deps with the stand-ins first in PATH; the lock is held for that many calls.
run() {
  echo "$1" > "$work/held"
  rm -f -- "$work/calls"
  shift
  PATH="$work/bin:$PATH" CARVETRA_APT_LOCK_POLL=0 "$@" bash "$root/scripts/install-deps" run > "$work/output" 2>&1
}
calls() { [[ -e $work/calls ]] && wc -l < "$work/calls" || echo 0; }

# Held for three calls: waited for, said once, then update and install go through.
if ! run 3 env CARVETRA_APT_LOCK_WAIT=60; then fail "a lock held for a while is waited for"; fi
[[ $(calls) -eq 5 ]] || fail "update is tried until the lock is free, then install once ($(calls) calls)"
[[ $(grep -c "attendo che si liberi" "$work/output") -eq 1 ]] || fail "the wait is announced once"
grep -q "^install -y --no-install-recommends" "$work/calls" || fail "the packages are installed after the wait"

# Held for ever: given up after the wait, with the reason.
if run 1000000 env CARVETRA_APT_LOCK_WAIT=1; then fail "a lock held for ever ends the script with an error"; fi
grep -q "ancora occupato" "$work/output" || fail "giving up says why"
grep -q "install" "$work/calls" && fail "nothing is installed while update cannot run"

# Another failure is not a lock: reported at once, never retried.
touch "$work/failure"
if run 0 env CARVETRA_APT_LOCK_WAIT=60; then fail "another failure ends the script with an error"; fi
[[ $(calls) -eq 1 ]] || fail "another failure is not retried ($(calls) calls)"
grep -q "Unable to locate package" "$work/output" || fail "apt-get's own message is shown"
grep -q "attendo" "$work/output" && fail "another failure is not taken for the lock"

((failures == 0)) && echo "install-deps: every check passed"
exit $((failures > 0))
