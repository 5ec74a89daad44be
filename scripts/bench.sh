#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all, then prints one Markdown table:
# a whole spin of the real program beside the same spin as a literal busy wait, at
# scale 1 and on a screen scaled by 2, with the X server's processor time beside the
# game's; the program at rest on SDL's dummy driver and on a sound server of its own;
# the start-up and the idle memory beside a bare Qt window of the game's size; the hot
# paths and the odds tool. On PipeWire (the desktop's sound server, with its PulseAudio
# service and session manager, of the script's own), how long after a click a BET is
# heard, after a rest and with the device open, through SDL's pulseaudio and pipewire
# drivers, from a recording of the sink's monitor stamped with the server's clock and
# checked against a marker sound started at a known moment; and the servers' wake-ups.
#   scripts/bench.sh [SPINS [STARTS [RESTS [HEARD]]]]   spins per variant (default 3),
#                                       paired start-ups (default 5), rests per driver (3),
#                                       BETs heard per driver and case (default 7)
# The windows go to an Xvfb of the script's own, whose processor time is measured too.
# Timings are medians over the runs (the machine may be shared), ratios are medians of
# runs made side by side; the exit code is 1 when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench

if [ "${1:-}" != "--measure" ]; then
  bash scripts/install-deps.sh test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANDORIK_BENCHMARKS=ON >/dev/null
  targets=(real_spin_bench zandorik_startup_probe bare_window hot_paths_bench odds_bench)
  # The recorder of what is heard, where PipeWire's client library is there to build it.
  if pkg-config --exists libpipewire-0.3; then targets+=(sink_recorder); fi
  cmake --build "$build" -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target "${targets[@]}" \
    >/dev/null
  exec bash "$0" --measure "$@"
fi
shift
spins="${1:-3}"
starts="${2:-5}"
rests="${3:-3}"
heard="${4:-7}"

scratch="$(mktemp -d)"
server_pids=()
cleanup() {
  for pid in "${server_pids[@]}"; do kill -- "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

# --- Servers of the script's own ---------------------------------------------------------

# An X server, so that its processor time is the game's doing alone.
Xvfb -displayfd 4 -screen 0 1600x1000x24 -nolisten tcp 4>"$scratch/display" 2>/dev/null &
xserver=$!
server_pids+=("$xserver")
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"

# A PulseAudio daemon with a null sink (nothing to hear), its wake-ups measured with no
# client first; where PulseAudio is installed (a desktop with PipeWire's PulseAudio
# service has none).
export PULSE_RUNTIME_PATH="$scratch/pulse" PULSE_STATE_PATH="$scratch/pulse-state"
soundserver=
if command -v pulseaudio >/dev/null; then
  HOME="$scratch" pulseaudio -D -n --exit-idle-time=-1 --use-pid-file=yes \
    --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
  for _ in $(seq 50); do [ -S "$PULSE_RUNTIME_PATH/native" ] && break; sleep 0.1; done
  soundserver="$(cat "$PULSE_RUNTIME_PATH/pid")"
  server_pids+=("$soundserver")
fi
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"

# PipeWire as the desktop runs it: the server, its session manager (which suspends a sink
# left idle for 5 s) and its PulseAudio service, on a message bus of their own, with a
# null sink made the default; and the recorder of the sink's monitor, a passive client
# that lets the sink idle and suspend.
pw="$scratch/pipewire"
recorder="$build/bench/heard_sound/sink_recorder"
pipewire_ok=0
if command -v pipewire >/dev/null && command -v wireplumber >/dev/null &&
  command -v pipewire-pulse >/dev/null && command -v dbus-run-session >/dev/null &&
  command -v pw-play >/dev/null && [ -x "$recorder" ]; then
  mkdir -m 700 "$pw"
  # shellcheck disable=SC2016 # expanded by the inner shell
  # (Its PulseAudio service would follow PULSE_RUNTIME_PATH to the daemon's folder.)
  env -u PULSE_RUNTIME_PATH -u PULSE_STATE_PATH -u PULSE_SERVER XDG_RUNTIME_DIR="$pw" HOME="$pw" \
    XDG_CONFIG_HOME="$pw/config" XDG_STATE_HOME="$pw/state" setsid dbus-run-session -- bash -c 'pipewire & echo $! >"$HOME/pipewire.pid"; sleep 0.5
      wireplumber & echo $! >"$HOME/wireplumber.pid"
      pipewire-pulse & echo $! >"$HOME/pipewire_pulse.pid"; wait' >/dev/null 2>&1 &
  server_pids+=("-$!")  # the whole group: the bus and the three servers
  pwenv=(env PULSE_SERVER="unix:$pw/pulse/native" PIPEWIRE_RUNTIME_DIR="$pw")
  for _ in $(seq 100); do "${pwenv[@]}" pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  if "${pwenv[@]}" pactl load-module module-null-sink sink_name=zandorik_bench >/dev/null 2>&1; then
    "${pwenv[@]}" pactl set-default-sink zandorik_bench
    "${pwenv[@]}" "$recorder" zandorik_bench >"$scratch/heard_bursts.txt" 2>/dev/null &
    server_pids+=("$!")
    for _ in $(seq 50); do grep -q recording "$scratch/heard_bursts.txt" && break; sleep 0.1; done
    grep -q recording "$scratch/heard_bursts.txt" && pipewire_ok=1
  fi
fi
pw_servers() { for n in pipewire wireplumber pipewire_pulse; do echo "--watch $n=$(cat "$pw/$n.pid")"; done; }

# Voluntary context switches (sleeps ended by a wake-up) of all threads of a process.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

# --- Measuring ---------------------------------------------------------------------------

spin() { "$build/bench/real_spin/real_spin_bench" --watch "x=$xserver" "$@"; }
pw_spin() { PULSE_SERVER="unix:$pw/pulse/native" PIPEWIRE_RUNTIME_DIR="$pw" spin "$@"; }

echo "Measuring: $spins spins per variant and scale, $starts start-ups, $rests rests per driver," \
  "$heard BETs heard per driver ..." >&2
sleep 2
# The servers with no client (PipeWire's with only the passive recorder), once PipeWire's
# sink has had its 5 s to suspend.
if [ "$pipewire_ok" = 1 ]; then
  for _ in $(seq 150); do
    "${pwenv[@]}" pactl list short sinks | grep -q "zandorik_bench.*SUSPENDED" && break
    sleep 0.1
  done
fi
pw_switches() { local t=0; for n in pipewire wireplumber pipewire_pulse; do t=$((t + $(switches "$(cat "$pw/$n.pid")"))); done; echo "$t"; }
before="$( [ -n "$soundserver" ] && switches "$soundserver" || echo 0)"
pw_before="$( [ "$pipewire_ok" = 1 ] && pw_switches || echo 0)"
sleep 10
awk -v a="$before" -v b="$( [ -n "$soundserver" ] && switches "$soundserver" || echo 0)" \
  'BEGIN { printf "wakeups_per_s=%.1f\n", (b - a) / 10 }' >"$scratch/server_alone.txt"
awk -v a="$pw_before" -v b="$( [ "$pipewire_ok" = 1 ] && pw_switches || echo 0)" \
  'BEGIN { printf "wakeups_per_s=%.1f\n", (b - a) / 10 }' >"$scratch/pw_alone.txt"

# The variants take turns, so that a busy spell of the machine hits both alike.
for i in $(seq "$spins"); do
  for scale in 1 2; do
    QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy spin >>"$scratch/idle$scale.txt"
    QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy spin --busy-wait >>"$scratch/busy$scale.txt"
  done
done
for i in $(seq "$rests"); do
  SDL_AUDIODRIVER=dummy spin --rest 10000 >>"$scratch/rest_dummy.txt"
  if [ -n "$soundserver" ]; then
    SDL_AUDIODRIVER=pulseaudio spin --rest 10000 --watch "server=$soundserver" \
      >>"$scratch/rest_pulse.txt"
  fi
  if [ "$pipewire_ok" = 1 ]; then
    for driver in pulseaudio pipewire; do
      # shellcheck disable=SC2046 # one word a watch
      # Measured once the session manager has suspended the sink the game used.
      SDL_AUDIODRIVER=$driver pw_spin --rest 10000 --settle 6000 $(pw_servers) \
        >>"$scratch/rest_pw_$driver.txt"
    done
  fi
done
if [ "$pipewire_ok" = 1 ]; then
  for driver in pulseaudio pipewire; do
    SDL_AUDIODRIVER=$driver pw_spin --heard "$heard" --sink zandorik_bench \
      >>"$scratch/heard_$driver.txt"
  done
  sleep 1  # the recorder reports a sound once the silence after it is long enough
fi

mkdir "$scratch/game"
cp data/* "$scratch/game/"
for i in $(seq "$starts"); do
  # Idle for 3 s after the intro, so that its fanfare's sound device has closed again.
  game="$(cd "$scratch/game" && SDL_AUDIODRIVER=dummy "$OLDPWD/$build/tests/real_backend/zandorik_startup_probe" \
    "$(date +%s%N)" 3000 2>/dev/null)"
  bare="$("$build/bench/bare_window/bare_window" "$(date +%s%N)" 3000)"
  echo "$game" >>"$scratch/start.txt"
  echo "$bare" >>"$scratch/bare.txt"
  g() { grep -o "\b$1=[^ ]*" <<<"$2" | cut -d= -f2; }
  awk -v g="$(g launch_to_first_paint_ms "$game")" -v b="$(g launch_to_first_paint_ms "$bare")" \
    -v gm="$(g rss_idle_kb "$game")" -v bm="$(g rss_idle_kb "$bare")" \
    'BEGIN { printf "start_ratio=%.4f memory_ratio=%.4f\n", g / b, gm / bm }' >>"$scratch/pairs.txt"
done

google_bench() {
  "$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | grep '_median"'
}
google_bench "$build/bench/hot_paths/hot_paths_bench" >"$scratch/hot.csv"
google_bench "$build/bench/odds/odds_bench" >"$scratch/odds.csv"

# --- Figures -----------------------------------------------------------------------------

# The values of key in a file of key=value lines, one a line.
values() { grep -o "\b$1=[^ ]*" "$2" | cut -d= -f2; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
least() { sort -g | head -1; }
med() { values "$1" "$2" | median; }
pct() { awk -v s="$1" 'BEGIN { printf "%.2f %%", 100 * s }'; }
check() { if [ "$1" = 1 ]; then echo PASS; else echo FAIL; failed=1; fi; }
failed=0

row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

spin_rows() {  # variant-name file
  local name="$1" f="$2"
  local frames expected range wait_ms wait_ticks
  frames="$(values frames "$f" | sort -u | paste -sd/)"
  expected="$(values expected_frames "$f" | sort -u | paste -sd/)"
  range="$(values frames_in_range "$f" | least)"
  [ "$frames" = "$expected" ] || range=0
  wait_ms="$(values wait_min_ms "$f" | least)"
  wait_ticks="$(values wait_min_ticks "$f" | least)"
  row "$name" "frame period, median / p99 / least" \
    "$(printf '%.2f / %.2f / %.2f ms' "$(med period_median_ms "$f")" "$(med period_p99_ms "$f")" \
      "$(values period_min_ms "$f" | least)")" "" ""
  row "" "shortest wait before a frame" \
    "$(printf '%.2f ms (%s counts of the ms counter)' "$wait_ms" "$wait_ticks")" "≥ 20 ms" \
    "$(check "$(awk -v t="$wait_ticks" -v m="$wait_ms" 'BEGIN { print (t >= 20 && m >= 19) }')")"
  row "" "spin length" "$frames frames (outcome gives $expected), $(printf '%.0f' "$(med wall_ms "$f")") ms" \
    "342 to 390 frames" "$(check "$range")"
  row "" "processor time during the spin: the game / the X server" \
    "$(printf '%.0f ms of %.0f ms = %s / %.0f ms = %s' "$(med cpu_ms "$f")" "$(med wall_ms "$f")" \
      "$(pct "$(med cpu_share "$f")")" "$(med x_cpu_ms "$f")" "$(pct "$(med x_cpu_share "$f")")")" "" ""
}

scale_rows() {  # scale most-ratio target-text
  local scale="$1" most="$2" target="$3"
  local idle="$scratch/idle$scale.txt" busy="$scratch/busy$scale.txt"
  local ratio period_gap same_frames
  ratio="$(awk -v a="$(med cpu_ms "$idle")" -v b="$(med cpu_ms "$busy")" 'BEGIN { print a / b }')"
  period_gap="$(awk -v a="$(med period_median_ms "$idle")" -v b="$(med period_median_ms "$busy")" \
    'BEGIN { print a - b }')"
  same_frames="$(cat "$idle" "$busy" | grep -o '\bframes=[^ ]*' | sort -u | wc -l)"
  spin_rows "Spin at scale $scale, real backend (median of $spins)" "$idle"
  spin_rows "Spin at scale $scale, literal busy wait (median of $spins)" "$busy"
  row "Idle step against busy wait, scale $scale" "processor time, ours / busy wait" \
    "$(awk -v r="$ratio" 'BEGIN { printf "%.4f (1/%.0f)", r, 1 / r }')" "$target" \
    "$(check "$(awk -v r="$ratio" -v m="$most" 'BEGIN { print (r <= m) }')")"
  row "" "same schedule: frames, median period" \
    "$( [ "$same_frames" = 1 ] && echo "same frames" || echo "frames differ"), $(printf '%+.2f ms' "$period_gap")" \
    "same frames, within 2 ms" \
    "$(check "$(awk -v g="$period_gap" -v s="$same_frames" 'BEGIN { print (s == 1 && g <= 2 && g >= -2) }')")"
}

rest_rows() {  # name file [open-call-target-ms]
  local name="$1" f="$2" most="${3:-30}" wakeups share
  wakeups="$(med wakeups_per_s "$f")"
  share="$(med cpu_share "$f")"
  row "$name" "wake-ups a second, all threads (the notice's 600 ms tick included)" \
    "$(printf '%.1f' "$wakeups")" "≤ 5" "$(check "$(awk -v w="$wakeups" 'BEGIN { print (w <= 5) }')")"
  row "" "processor share" "$(pct "$share")" "≤ 0.2 %" \
    "$(check "$(awk -v s="$share" 'BEGIN { print (s <= 0.002) }')")"
  row "" "the play that opens the device after the silence, longer than one on an open device (the call, not what is heard)" \
    "$(printf '%.1f ms' "$(med first_sound_delay_ms "$f")")" "< $most ms" \
    "$(check "$(awk -v d="$(med first_sound_delay_ms "$f")" -v m="$most" 'BEGIN { print (d < m) }')")"
}

hot_row() {  # group benchmark-name description
  local ns
  ns="$(awk -F, -v n="\"$2_median\"" '$1 == n { print $3 }' "$scratch/hot.csv")"
  row "$1" "$3" "$(awk -v t="$ns" 'BEGIN { if (t < 1000) printf "%.1f ns", t; else printf "%.2f µs", t / 1000 }')" "" ""
}
odds_row() {  # group lines
  local ms per_s
  ms="$(awk -F, -v n="\"OddsSpins/$2_median\"" '$1 == n { print $3 }' "$scratch/odds.csv")"
  per_s="$(awk -F, -v n="\"OddsSpins/$2_median\"" '$1 == n { print $7 }' "$scratch/odds.csv")"
  row "$1" "65 536 spins, $2 line(s) bet, one core" \
    "$(printf '%.2f ms (%.1f million spins/s)' "$ms" "$(awk -v r="$per_s" 'BEGIN { print r / 1e6 }')")" "" ""
}

mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

# How long after its click each BET was heard, and how long after its start the marker
# was: the first sound the recorder heard after each moment, less where the sound's first
# loud sample lies in its file. One line a trial and case: "case delay_ms heard_ms".
heard_delays() {  # trials-file
  local bet
  bet="$("$recorder" --bursts-in data/bet.wav | head -1)"
  # The marker is loud from its first sample, for 60 ms.
  awk -v bet="$bet" -v marker="first_s=0 last_s=0.060" '
    function field(line, key,   m) { return match(line, key "=[^ ]*") ? substr(line, RSTART + length(key) + 1, RLENGTH - length(key) - 1) : "" }
    FNR == NR { if ($1 == "burst") { n++; first[n] = field($0, "first_ns"); last[n] = field($0, "last_ns") } next }
    function heard(what, at, lead, length_ms,   i) {
      for (i = 1; i <= n; i++) if (first[i] + 0 > at + 0) {
        printf "%s %.1f %.1f %.1f\n", what, (first[i] - at) / 1e6 - lead, (last[i] - first[i]) / 1e6, length_ms
        return
      }
      printf "%s none 0 %.1f\n", what, length_ms
    }
    FNR == 1 { bet_lead = field(bet, "first_s") * 1000; bet_ms = field(bet, "last_s") * 1000 - bet_lead
               marker_lead = field(marker, "first_s") * 1000; marker_ms = field(marker, "last_s") * 1000 - marker_lead }
    /^heard_trial=/ {
      heard("rest", field($0, "rest_click_ns"), bet_lead, bet_ms)
      heard("open", field($0, "open_click_ns"), bet_lead, bet_ms)
      heard("marker", field($0, "marker_ns"), marker_lead, marker_ms)
      if (field($0, "sink_before") != "SUSPENDED") print "not_suspended 0 0 0"
    }' "$scratch/heard_bursts.txt" "$1"
}
# median (least to most) of one case's delays
delay_summary() {  # case file
  local d
  d="$(awk -v c="$1" '$1 == c && $2 != "none" { print $2 }' "$2")"
  [ -n "$d" ] || { echo "none heard"; return; }
  printf '%.0f ms (%.0f to %.0f ms)' "$(median <<<"$d")" "$(sort -g <<<"$d" | head -1)" "$(sort -g <<<"$d" | tail -1)"
}
heard_rows() {  # driver most-after-rest-ms
  local driver="$1" most="$2" f="$scratch/delays_$1.txt" worst lost suspended count short
  heard_delays "$scratch/heard_$driver.txt" >"$f"
  worst="$(awk '$1 == "rest" { if ($2 == "none") w = 1e9; else if ($2 > w) w = $2 } END { print w + 0 }' "$f")"
  count="$(awk '$1 == "rest" || $1 == "open"' "$f" | wc -l)"
  # Heard whole: the recorded sound as long as the file's, give or take 2 ms.
  lost="$(awk '($1 == "rest" || $1 == "open") && ($2 == "none" || $3 < $4 - 2)' "$f" | wc -l)"
  suspended="$(grep -c not_suspended "$f" || true)"
  row "Heard on PipeWire, SDL's $driver driver ($heard BETs each)" \
    "BET after a rest (the sink suspended before each: $((heard - suspended)) of $heard): click to heard, median (range)" \
    "$(delay_summary rest "$f")" "≤ $most ms" "$(check "$(awk -v w="$worst" -v m="$most" 'BEGIN { print (w <= m) }')")"
  row "" "BET with the device open: click to heard, median (range)" "$(delay_summary open "$f")" "" ""
  short="$(awk '($1 == "rest" || $1 == "open") && $2 != "none" { d = $4 - $3; if (d > m) m = d } END { printf "%.1f", m }' "$f")"
  row "" "BETs heard whole (as long as the file's sound, give or take 2 ms; the most one fell short)" \
    "$((count - lost)) of $count ($short ms)" "all" "$(check "$([ "$lost" = 0 ] && echo 1 || echo 0)")"
  row "" "the marker (pw-play): start to heard, median (range)" "$(delay_summary marker "$f")" "" ""
}

echo
echo "| Benchmark | Figure | Value | Target | Check |"
echo "|---|---|---|---|---|"
scale_rows 1 0.02 "≤ 1/50"
scale_rows 2 0.04 "≤ 1/25"
row "" "the window's pixels shared with the X server (no copy through the socket)" \
  "$( [ "$(values backing_store_shared "$scratch/idle1.txt" | least)" = 1 ] && echo yes || echo no)" \
  "yes" "$(check "$(values backing_store_shared "$scratch/idle1.txt" | least)")"
rest_rows "At rest, SDL's dummy driver (median of $rests, 10 s each)" "$scratch/rest_dummy.txt"
if [ -n "$soundserver" ]; then
  rest_rows "At rest, PulseAudio with a null sink (median of $rests)" "$scratch/rest_pulse.txt"
  alone="$(values wakeups_per_s "$scratch/server_alone.txt")"
  with_game="$(med server_wakeups_per_s "$scratch/rest_pulse.txt")"
  row "" "the sound server's wake-ups a second: with the game at rest / with no client" \
    "$(printf '%.1f / %s' "$with_game" "$alone")" "as with no client" \
    "$(check "$(awk -v w="$with_game" -v a="$alone" 'BEGIN { print (w <= a + 1) }')")"
else
  row "At rest, PulseAudio" "not measured: PulseAudio is not installed" "" "" ""
fi
if [ "$pipewire_ok" = 1 ]; then
  # How soon after the click a BET after a rest is to be heard, through each driver.
  declare -A heard_within_ms=([pulseaudio]=67 [pipewire]=52)
  pw_alone="$(values wakeups_per_s "$scratch/pw_alone.txt")"
  for driver in pulseaudio pipewire; do
    f="$scratch/rest_pw_$driver.txt"
    rest_rows "At rest, PipeWire with a null sink, SDL's $driver driver (median of $rests)" "$f" \
      "${heard_within_ms[$driver]}"
    # The three servers' wake-ups, summed for each rest.
    with_game="$(paste -d' ' <(values pipewire_wakeups_per_s "$f") <(values wireplumber_wakeups_per_s "$f") \
      <(values pipewire_pulse_wakeups_per_s "$f") | awk '{ print $1 + $2 + $3 }' | median)"
    row "" "the servers' wake-ups a second, with the game at rest (PipeWire + its session manager + its PulseAudio service) / with no game" \
      "$(printf '%.1f (%.1f + %.1f + %.1f) / %s' "$with_game" "$(med pipewire_wakeups_per_s "$f")" \
        "$(med wireplumber_wakeups_per_s "$f")" "$(med pipewire_pulse_wakeups_per_s "$f")" "$pw_alone")" \
      "as with no game" \
      "$(check "$(awk -v w="$with_game" -v a="$pw_alone" 'BEGIN { print (w <= a + 1) }')")"
  done
  for driver in pulseaudio pipewire; do heard_rows "$driver" "${heard_within_ms[$driver]}"; done
else
  row "Heard on PipeWire" "not measured: needs pipewire, wireplumber, pipewire-pulse, dbus-daemon and libpipewire-0.3-dev" "" "" ""
fi
start_ratio="$(med start_ratio "$scratch/pairs.txt")"
row "Start-up (median of $starts pairs)" "launch to the first paint: the game / a bare Qt window" \
  "$(printf '%.0f / %.0f ms, ratio %.2f' "$(med launch_to_first_paint_ms "$scratch/start.txt")" \
    "$(med launch_to_first_paint_ms "$scratch/bare.txt")" "$start_ratio")" "ratio ≤ 1.15" \
  "$(check "$(awk -v r="$start_ratio" 'BEGIN { print (r <= 1.15) }')")"
row "" "the first paint (the intro, to the end of its fanfare)" \
  "$(printf '%.0f ms' "$(med first_paint_ms "$scratch/start.txt")")" "" ""
row "Memory (VmRSS)" "idle after start-up: the game / a bare Qt window" \
  "$(mb "$(med rss_idle_kb "$scratch/start.txt")") / $(mb "$(med rss_idle_kb "$scratch/bare.txt")"), ratio $(printf '%.2f' "$(med memory_ratio "$scratch/pairs.txt")")" "" ""
row "" "before START / at the end of a spin" \
  "$(mb "$(med rss_before_kb "$scratch/idle1.txt")") / $(mb "$(med rss_after_kb "$scratch/idle1.txt")")" "" ""
hot_row "Hot paths, headless (median of 5)" AnimationFrame \
  "one animation frame (nine cells drawn, the changed part taken)"
hot_row "" OutcomeDraw "one outcome draw"
hot_row "" NoticeComposition "one notice composed and taken off"
odds_row "Odds tool (median of 5)" 1
odds_row "" 3
odds_row "" 8
# The exact odds: every millisecond of the day counted from all 24 states, for one number
# of lines, on eight threads (the wall time of the whole program, median of 5).
cmake --build "$build" --target zandorik-odds >/dev/null
exact_row() {  # group lines
  local started wall
  for _ in 1 2 3 4 5; do
    started="$(date +%s%N)"
    "$build/tools/odds/zandorik-odds" --exact --lines "$2" --threads 8 >/dev/null
    echo "exact_ms=$(( ($(date +%s%N) - started) / 1000000 ))"
  done >"$scratch/exact$2.txt"
  wall="$(med exact_ms "$scratch/exact$2.txt")"
  row "$1" "zandorik-odds --exact, $2 line(s) bet, --threads 8" \
    "$(awk -v t="$wall" 'BEGIN { printf "%.2f s", t / 1000 }')" "≤ 2 s" \
    "$(check "$(awk -v t="$wall" 'BEGIN { print (t <= 2000) }')")"
}
exact_row "Exact odds (median of 5)" 1
exact_row "" 3
exact_row "" 8
echo
echo "Display: Xvfb $DISPLAY (xcb), spins on SDL's dummy sound driver, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)."
exit "$failed"
