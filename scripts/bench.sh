#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all, then prints one Markdown table:
# a whole spin of the real program beside the same spin as a literal busy wait, at
# scale 1 and on a screen scaled by 2, with the X server's processor time beside the
# game's; the program at rest on SDL's dummy driver and on a sound server of its own;
# the start-up and the idle memory beside a bare Qt window of the game's size; the hot
# paths and the odds tool.
#   scripts/bench.sh [SPINS [STARTS [RESTS]]]   spins per variant (default 3), paired
#                                               start-ups (default 5), rests per driver (3)
# The windows go to an Xvfb of the script's own, whose processor time is measured too.
# Timings are medians over the runs (the machine may be shared), ratios are medians of
# runs made side by side; the exit code is 1 when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench

if [ "${1:-}" != "--measure" ]; then
  bash scripts/install-deps.sh test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANDORIK_BENCHMARKS=ON >/dev/null
  cmake --build "$build" -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" \
    --target real_spin_bench zandorik_startup_probe bare_window hot_paths_bench odds_bench \
    >/dev/null
  exec bash "$0" --measure "$@"
fi
shift
spins="${1:-3}"
starts="${2:-5}"
rests="${3:-3}"

scratch="$(mktemp -d)"
server_pids=()
cleanup() {
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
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
# client first.
export PULSE_RUNTIME_PATH="$scratch/pulse" PULSE_STATE_PATH="$scratch/pulse-state"
HOME="$scratch" pulseaudio -D -n --exit-idle-time=-1 --use-pid-file=yes \
  --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
for _ in $(seq 50); do [ -S "$PULSE_RUNTIME_PATH/native" ] && break; sleep 0.1; done
soundserver="$(cat "$PULSE_RUNTIME_PATH/pid")"
server_pids+=("$soundserver")
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"

# Voluntary context switches (sleeps ended by a wake-up) of all threads of a process.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

# --- Measuring ---------------------------------------------------------------------------

spin() { "$build/bench/real_spin/real_spin_bench" --watch "x=$xserver" "$@"; }

echo "Measuring: $spins spins per variant and scale, $starts start-ups, $rests rests per driver ..." >&2
sleep 2
before="$(switches "$soundserver")"
sleep 10
awk -v a="$before" -v b="$(switches "$soundserver")" 'BEGIN { printf "wakeups_per_s=%.1f\n", (b - a) / 10 }' \
  >"$scratch/server_alone.txt"

# The variants take turns, so that a busy spell of the machine hits both alike.
for i in $(seq "$spins"); do
  for scale in 1 2; do
    QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy spin >>"$scratch/idle$scale.txt"
    QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy spin --busy-wait >>"$scratch/busy$scale.txt"
  done
done
for i in $(seq "$rests"); do
  SDL_AUDIODRIVER=dummy spin --rest 10000 >>"$scratch/rest_dummy.txt"
  SDL_AUDIODRIVER=pulseaudio spin --rest 10000 --watch "server=$soundserver" \
    >>"$scratch/rest_pulse.txt"
done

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

rest_rows() {  # name file
  local name="$1" f="$2" wakeups share
  wakeups="$(med wakeups_per_s "$f")"
  share="$(med cpu_share "$f")"
  row "$name" "wake-ups a second, all threads (the notice's 600 ms tick included)" \
    "$(printf '%.1f' "$wakeups")" "≤ 5" "$(check "$(awk -v w="$wakeups" 'BEGIN { print (w <= 5) }')")"
  row "" "processor share" "$(pct "$share")" "≤ 0.2 %" \
    "$(check "$(awk -v s="$share" 'BEGIN { print (s <= 0.002) }')")"
  row "" "first sound after the silence: opening the device, more than a play on an open one" \
    "$(printf '%.1f ms' "$(med first_sound_delay_ms "$f")")" "< 30 ms" \
    "$(check "$(awk -v d="$(med first_sound_delay_ms "$f")" 'BEGIN { print (d < 30) }')")"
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

echo
echo "| Benchmark | Figure | Value | Target | Check |"
echo "|---|---|---|---|---|"
scale_rows 1 0.02 "≤ 1/50"
scale_rows 2 0.04 "≤ 1/25"
row "" "the window's pixels shared with the X server (no copy through the socket)" \
  "$( [ "$(values backing_store_shared "$scratch/idle1.txt" | least)" = 1 ] && echo yes || echo no)" \
  "yes" "$(check "$(values backing_store_shared "$scratch/idle1.txt" | least)")"
rest_rows "At rest, SDL's dummy driver (median of $rests, 10 s each)" "$scratch/rest_dummy.txt"
rest_rows "At rest, PulseAudio with a null sink (median of $rests)" "$scratch/rest_pulse.txt"
alone="$(values wakeups_per_s "$scratch/server_alone.txt")"
with_game="$(med server_wakeups_per_s "$scratch/rest_pulse.txt")"
row "" "the sound server's wake-ups a second: with the game at rest / with no client" \
  "$(printf '%.1f / %s' "$with_game" "$alone")" "as with no client" \
  "$(check "$(awk -v w="$with_game" -v a="$alone" 'BEGIN { print (w <= a + 1) }')")"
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
