#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all, then prints one Markdown table:
# a whole spin of the real program beside the same spin as a literal busy wait, the
# start-up to the first paint, resident memory, the hot paths and the odds tool.
#   scripts/bench.sh [SPINS [STARTS]]   spins per variant (default 3), start-ups (default 5)
# The real windows need a display: without one the measuring runs under Xvfb. Sound goes
# to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise. Timings are medians over
# the runs (the machine may be shared); the exit code is 1 when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench

if [ "${1:-}" != "--measure" ]; then
  bash scripts/install-deps.sh test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANDORIK_BENCHMARKS=ON >/dev/null
  cmake --build "$build" -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" \
    --target real_spin_bench zandorik_startup_probe hot_paths_bench odds_bench >/dev/null
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --measure "$@"
  fi
  exec bash "$0" --measure "$@"
fi
shift
spins="${1:-3}"
starts="${2:-5}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-xcb}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch}"

# --- Measuring ------------------------------------------------------------------------

echo "Measuring: $spins spins per variant, $starts start-ups ..." >&2
# The two variants take turns, so that a busy spell of the machine hits both alike.
for i in $(seq "$spins"); do
  "$build/bench/real_spin/real_spin_bench" >>"$scratch/idle.txt"
  "$build/bench/real_spin/real_spin_bench" --busy-wait >>"$scratch/busy.txt"
done

mkdir "$scratch/game"
cp data/* "$scratch/game/"
for i in $(seq "$starts"); do
  (cd "$scratch/game" && "$OLDPWD/$build/tests/real_backend/zandorik_startup_probe" \
    "$(date +%s%N)" 1000) >>"$scratch/start.txt" 2>/dev/null
done

google_bench() {
  "$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | grep '_median"'
}
google_bench "$build/bench/hot_paths/hot_paths_bench" >"$scratch/hot.csv"
google_bench "$build/bench/odds/odds_bench" >"$scratch/odds.csv"

# --- Figures --------------------------------------------------------------------------

# The values of key in a file of key=value lines, one a line.
values() { grep -o "\b$1=[^ ]*" "$2" | cut -d= -f2; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
least() { sort -g | head -1; }
most() { sort -g | tail -1; }
med() { values "$1" "$2" | median; }
check() { if [ "$1" = 1 ]; then echo PASS; else echo FAIL; failed=1; fi; }
failed=0

idle="$scratch/idle.txt"
busy="$scratch/busy.txt"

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
  row "" "processor time during the spin" \
    "$(printf '%.0f ms of %.0f ms = %.1f %%' "$(med cpu_ms "$f")" "$(med wall_ms "$f")" \
      "$(awk -v s="$(med cpu_share "$f")" 'BEGIN { print 100 * s }')")" "" ""
}

ratio="$(awk -v a="$(med cpu_ms "$idle")" -v b="$(med cpu_ms "$busy")" 'BEGIN { print a / b }')"
period_gap="$(awk -v a="$(med period_median_ms "$idle")" -v b="$(med period_median_ms "$busy")" \
  'BEGIN { print a - b }')"
same_frames="$(cat "$idle" "$busy" | grep -o '\bframes=[^ ]*' | sort -u | wc -l)"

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

echo
echo "| Benchmark | Figure | Value | Target | Check |"
echo "|---|---|---|---|---|"
spin_rows "Spin, real backend (median of $spins)" "$idle"
spin_rows "Spin, literal busy wait (median of $spins)" "$busy"
row "Idle step against busy wait" "processor time, ours / busy wait" \
  "$(awk -v r="$ratio" 'BEGIN { printf "%.3f (1/%.0f)", r, 1 / r }')" "≤ 1/20" \
  "$(check "$(awk -v r="$ratio" 'BEGIN { print (r <= 0.05) }')")"
row "" "same schedule: frames, median period" \
  "$( [ "$same_frames" = 1 ] && echo "same frames" || echo "frames differ"), $(printf '%+.2f ms' "$period_gap")" \
  "same frames, within 2 ms" \
  "$(check "$(awk -v g="$period_gap" -v s="$same_frames" 'BEGIN { print (s == 1 && g <= 2 && g >= -2) }')")"
row "Start-up (median of $starts)" "launch to the first paint" \
  "$(printf '%.0f ms' "$(med launch_to_first_paint_ms "$scratch/start.txt")")" "" ""
row "" "the first paint (the intro, to the end of its fanfare)" \
  "$(printf '%.0f ms' "$(med first_paint_ms "$scratch/start.txt")")" "" ""
row "Memory (VmRSS)" "idle after start-up" \
  "$(printf '%.1f MB' "$(awk -v k="$(med rss_idle_kb "$scratch/start.txt")" 'BEGIN { print k / 1024 }')")" "" ""
row "" "before START / at the end of a spin" \
  "$(printf '%.1f / %.1f MB' "$(awk -v k="$(med rss_before_kb "$idle")" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$(med rss_after_kb "$idle")" 'BEGIN { print k / 1024 }')")" "" ""
hot_row "Hot paths, headless (median of 5)" AnimationFrame \
  "one animation frame (nine cells drawn, the changed part taken)"
hot_row "" OutcomeDraw "one outcome draw"
hot_row "" NoticeComposition "one notice composed and taken off"
odds_row "Odds tool (median of 5)" 1
odds_row "" 3
odds_row "" 8
echo
echo "Display: ${DISPLAY:-none} ($QT_QPA_PLATFORM), sound driver: $SDL_AUDIODRIVER, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)."
exit "$failed"
