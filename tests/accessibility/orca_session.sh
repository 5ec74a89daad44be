# Sourced by the screen reader tests, after tests/desktop/common.sh: the desktop a blind
# player has, all of the test's own. A display, the AT-SPI bus and registry, a sound
# server with a null sink, speech-dispatcher logging every utterance (level 5, which is
# written as it comes) and Orca itself, speaking through it. What Orca spoke is then read
# with spoken_since / wait_spoken.
#
# The caller has set XDG_RUNTIME_DIR and HOME to its own folders and runs on a session
# bus of its own (dbus-run-session), so that no bus or socket is shared with another
# session on the machine.

orca_missing() {
  local tool
  for tool in orca speech-dispatcher espeak-ng pulseaudio xdotool Xvfb dbus-send; do
    command -v "$tool" >/dev/null || { echo "$tool"; return 0; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] ||
    { echo at-spi2-core; return 0; }
  [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    { echo speech-dispatcher-espeak-ng; return 0; }
  ls /usr/lib/x86_64-linux-gnu/speech-dispatcher/spd_pulse.so \
    /usr/lib/*/speech-dispatcher/spd_pulse.so >/dev/null 2>&1 ||
    { echo speech-dispatcher-audio-plugins; return 0; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo python3-pyatspi; return 0; }
  return 1
}

# Runs the test script $1 (with its arguments) anew on a session bus, a home and a
# runtime folder of its own, with ZANDORIK_ORCA_OWN_BUS set, and exits with its status;
# exits 77 when a tool the screen reader tests need is missing.
run_on_own_bus() {
  local missing own status
  if missing=$(orca_missing); then
    echo "SKIP: $missing is not installed (scripts/install-deps.sh test)"
    exit 77
  fi
  own=$(mktemp -d)
  mkdir -p "$own/home" "$own/run"
  chmod 700 "$own/run"
  ZANDORIK_ORCA_OWN_BUS=1 XDG_RUNTIME_DIR=$own/run HOME=$own/home \
    dbus-run-session -- bash "$@"
  status=$?
  rm -rf "$own"
  exit $status
}

speech_log=""

start_screen_reader() {
  local lang=${1:-en}
  start_xvfb
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
  pids+=($!)

  # The sound server: espeak-ng's voice goes to a sink nobody hears.
  export PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/pulse-state
  export PULSE_SERVER=unix:$work/pulse/native
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=reader" --load=module-native-protocol-unix \
    >"$work/pulse.log" 2>&1 &
  pids+=($!)

  # speech-dispatcher with a configuration of ours: the distribution's, speaking through
  # that server in the reader's language, logging at level 5. It lies where a client
  # that lost the server would look for one to start (the home's), and forbids that, so
  # that no server outlives the test.
  export XDG_CONFIG_HOME=$work/config
  local conf=$XDG_CONFIG_HOME/speech-dispatcher
  mkdir -p "$conf" "$work/speechd-log"
  cp -r /etc/speech-dispatcher/. "$conf/"
  printf '%s\n' 'AudioOutputMethod "pulse"' 'DefaultModule espeak-ng' \
    "DefaultLanguage \"$lang\"" 'DisableAutoSpawn' >>"$conf/speechd.conf"
  speech-dispatcher -s -t 0 -l 5 -L "$work/speechd-log" -C "$conf" >"$work/speechd.out" 2>&1 &
  pids+=($!)
  speech_log=$work/speechd-log/speech-dispatcher.log
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] ||
    fail "speech-dispatcher did not start: $(tail -n 5 "$work/speechd.out")"

  # Orca with settings of its own (HOME is the test's): its defaults, speaking by
  # speech-dispatcher. It says it has started once the AT-SPI bus carries it. Orca's
  # launcher looks for other Orcas of the same user on the whole machine (pgrep -x orca)
  # and refuses to start beside one, or with --replace kills them all, whatever session
  # they read in. Here it is shown none, and its process goes by a name of its own, so
  # that this reader and those of other sessions (other tests) leave each other alone.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
  chmod +x "$work/bin/pgrep"
  sed "s/setProcessName('orca')/setProcessName('test-reader')/" "$(command -v orca)" \
    >"$work/bin/test-reader"
  PATH=$work/bin:$PATH /usr/bin/python3 "$work/bin/test-reader" \
    --debug-file="$work/orca-debug.txt" >"$work/orca.log" 2>&1 &
  orca_pid=$!
  pids+=("$orca_pid")
  wait_spoken 0 "Screen reader on|スクリーンリーダー|Bildschirmleser" 60 ||
    fail "Orca did not speak (it is installed, so this is a failure): $(tail -n 20 "$work/orca.log")"
}

# Starts the game in locale $1 and waits until its window is up with the focus and Orca
# has named it (the intro then plays); the window in $window. Returns 1 with the reason
# in $reader_trouble.
reader_trouble=""
start_game_for_reader() {
  local mark
  mark=$(speech_mark)
  start_game LANG=$1 LANGUAGE= LC_ALL= LC_MESSAGES= QT_QPA_PLATFORM=xcb
  # The game's window by its class (its title is the player's language's).
  window=$(timeout 60 xdotool search --sync --onlyvisible --class '^zandorik$' 2>/dev/null | head -1)
  [ -n "$window" ] || { reader_trouble="the game's window did not come up"; return 1; }
  timeout 20 xdotool windowfocus --sync "$window"
  wait_spoken "$mark" 'ZANDORIK' 60 || { reader_trouble="Orca did not name the game's window"; return 1; }
}

# Where the speech log ends now (its size), to read what is spoken from there on.
speech_mark() { stat -c %s "$speech_log" 2>/dev/null || echo 0; }

# What was queued for speaking after byte $1 of the speech log, one utterance a line, in
# order. speech-dispatcher logs each message as it queues it ("Queueing message |...|
# with priority N"); Orca sends SSML, whose marks are dropped here.
spoken_since() {
  /usr/bin/python3 - "$speech_log" "$1" <<'PY'
import html, re, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # a reader that has seen enough stops early
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]))
    log = f.read().decode("utf-8", "replace")
for m in re.finditer(r"Queueing message \|(.*?)\| with priority", log, re.S):
    text = re.sub(r"<[^>]*>", "", m.group(1))
    print(" ".join(html.unescape(text).split()))
PY
}

# Waits up to $3 seconds for speech after line $1 that matches the extended regex $2.
wait_spoken() {
  local mark=$1 pattern=$2 seconds=${3:-30}
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    [ -f "$speech_log" ] && spoken_since "$mark" | grep -Eq -- "$pattern" && return 0
    sleep 0.2
  done
  return 1
}
