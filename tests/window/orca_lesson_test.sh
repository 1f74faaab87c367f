#!/usr/bin/env bash
# A lesson through a real screen reader: Debian's Orca reads the program, the keys of a pupil who
# cannot see are played, and what reached speech is checked after each step (orca_lesson.py).
# Speech goes to speech-dispatcher with a module that writes each text it is asked to say, with
# the time, to a file; nothing is heard. Everything runs in a private D-Bus session with its own
# accessibility bus, home and runtime folder.
# Usage: orca_lesson_test.sh <velmo> <data folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher

skip() {
  echo "skipped: $*"
  exit 77
}

if [ "${1:-}" = --inside ]; then
  # Inside the private session: the accessibility bus, speech, the program, then Orca.
  velmo="$2" scratch="$3"
  pids=()
  stop() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    # Orca refuses to start while another Orca of the same user runs: the next run waits for this
    # one to be gone. A busy Orca may not heed the first signal.
    for p in "${pids[@]}"; do
      for _ in $(seq 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    done
  }
  trap 'stop 2>/dev/null' EXIT
  "$launcher" --launch-immediately & pids+=($!)
  speech-dispatcher -s -t 0 >"$scratch/speech.log" 2>&1 & pids+=($!)
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$velmo" 2>"$scratch/program.err" & pids+=($!)
  program=$!
  win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" \
         --name '^Mezcla de colores Velmo$' | head -n 1)"
  [ -n "$win" ] || { echo "FAIL: no window" >&2; exit 1; }
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  orca --debug-file "$scratch/orca.debug" >"$scratch/orca.out" 2>&1 & pids+=($!)
  # Debian's python3, whatever python3 comes first on the PATH.
  /usr/bin/python3 "$here/orca_lesson.py" "$scratch/spoken.txt" "$scratch/orca.out" "$scratch/orca.debug"
  exit
fi

velmo="$(realpath "$1")"
data="$(realpath "$2")"
[ -n "${DISPLAY:-}" ] || skip "no X display"
for tool in orca speech-dispatcher dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$launcher" ] || skip "no accessibility bus ($launcher)"
# Orca starts once per user: another one (a person's, another test's) is waited for, then left be.
for _ in $(seq 60); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 1
done
pgrep -u "$(id -u)" -x orca >/dev/null && skip "another Orca of this user is running"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/.config/speech-dispatcher/modules" "$scratch/run" "$scratch/work"
chmod 700 "$scratch/run"
cp "$data/colorpre" "$scratch/work/"
printf ' 255, 128, 0\r\n' >"$scratch/work/colora"
# Each text as one line: the seconds since the epoch, a blank, the text.
cat >"$scratch/home/.config/speech-dispatcher/modules/tofile.conf" <<EOF
GenericExecuteSynth "echo \$(date +%s.%N) \\'\$DATA\\' >> $scratch/spoken.txt"
GenericCmdDependency "echo"
GenericLanguage "es" "es" "utf-8"
AddVoice "es" "MALE1" "es"
DefaultVoice "es"
EOF
cat >"$scratch/home/.config/speech-dispatcher/speechd.conf" <<EOF
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule tofile
DefaultLanguage "es"
AudioOutputMethod "libao"
LogDir "$scratch"
EOF
cd "$scratch/work"
# Orca's own words are Spanish where the locale is there; the checks do not rely on them.
status=0
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
  XDG_RUNTIME_DIR="$scratch/run" LANG=es_ES.UTF-8 LANGUAGE=es \
  dbus-run-session -- bash "$here/orca_lesson_test.sh" --inside "$velmo" "$scratch" \
  2> >(grep -v 'fd limit\|dbus-daemon\|SpiRegistry' >&2) || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "${VELMO_ORCA_LOG:-}" ]; then
  cp "$scratch/orca.debug" "$VELMO_ORCA_LOG" 2>/dev/null || true
fi
exit "$status"
