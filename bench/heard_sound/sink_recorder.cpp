// Records the monitor of a PipeWire sink as a passive client (it never keeps the sink
// awake: the sink may idle and suspend as it would with nobody recording) and reports
// every sound it hears, stamped with the sound server's own clock: each cycle of the
// graph hands over the samples the sink plays in it together with the cycle's time on
// CLOCK_MONOTONIC, so a sample's time is known to the sample, whatever the recorder's own
// latency. A caller that notes CLOCK_MONOTONIC when it clicks or starts a sound reads off
// how long after that it was heard.
//
// Usage: sink_recorder SINK [THRESHOLD [GAP_MS]]
//        sink_recorder --bursts-in FILE.wav [THRESHOLD [GAP_MS]]
// prints "recording" once it is linked, then one line a sound:
//   burst first_ns=... last_ns=... peak=...
// (the times of its first and last sample louder than THRESHOLD, default 0.003; a sound
// ends with a silence of GAP_MS, default 40), until SIGINT or SIGTERM. With --bursts-in it
// prints the same for a 16-bit WAV file, in seconds from the file's start, and ends.
#include <pipewire/pipewire.h>
#include <signal.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/heard_sound/sound_bursts.h"

namespace {

constexpr int kRate = 48000;

struct Cycle {
  std::int64_t first_sample;
  std::int64_t now_ns;
};

struct Recorder {
  pw_main_loop* loop = nullptr;
  pw_stream* stream = nullptr;
  spa_hook listener{};
  std::int64_t samples = 0;
  std::vector<Cycle> cycles;
  float peak = 0;
  bench::BurstFinder* finder = nullptr;

  // The time of a sample, from the cycle that brought it.
  std::int64_t TimeOf(std::int64_t sample) const {
    auto it = std::upper_bound(cycles.begin(), cycles.end(), sample,
                               [](std::int64_t s, const Cycle& c) { return s < c.first_sample; });
    if (it == cycles.begin()) return 0;
    --it;
    return it->now_ns + (sample - it->first_sample) * 1'000'000'000 / kRate;
  }
};

Recorder* the_recorder = nullptr;

void OnProcess(void* data) {
  auto& r = *static_cast<Recorder*>(data);
  pw_buffer* b = pw_stream_dequeue_buffer(r.stream);
  if (!b) return;
  spa_buffer* buf = b->buffer;
  if (buf->datas[0].data && buf->datas[0].chunk) {
    pw_time t{};
    pw_stream_get_time_n(r.stream, &t, sizeof t);
    const auto* samples = static_cast<const float*>(
        SPA_PTROFF(buf->datas[0].data, buf->datas[0].chunk->offset, void));
    const std::size_t count = buf->datas[0].chunk->size / sizeof(float);
    r.cycles.push_back({r.samples, t.now});
    r.samples += static_cast<std::int64_t>(count);
    for (std::size_t i = 0; i < count; ++i) r.peak = std::max(r.peak, std::fabs(samples[i]));
    r.finder->Feed(samples, count);
  }
  pw_stream_queue_buffer(r.stream, b);
}

void OnStateChanged(void*, pw_stream_state, pw_stream_state state, const char* error) {
  if (state == PW_STREAM_STATE_STREAMING || state == PW_STREAM_STATE_PAUSED) {
    static bool said = false;
    if (!said) std::printf("recording\n");
    said = true;
    std::fflush(stdout);
  } else if (state == PW_STREAM_STATE_ERROR) {
    std::fprintf(stderr, "sink_recorder: %s\n", error ? error : "stream error");
    pw_main_loop_quit(the_recorder->loop);
  }
}

const pw_stream_events kEvents = [] {
  pw_stream_events e{};
  e.version = PW_VERSION_STREAM_EVENTS;
  e.state_changed = OnStateChanged;
  e.process = OnProcess;
  return e;
}();

void Quit(void* data, int) {
  pw_main_loop_quit(static_cast<Recorder*>(data)->loop);
}

int BurstsInFile(const char* path, float threshold, double gap_s) {
  int rate = 0;
  const auto bursts = bench::BurstsInWav(path, threshold, gap_s, rate);
  if (rate <= 0) return 1;
  for (const bench::Burst& b : bursts)
    std::printf("burst first_s=%.6f last_s=%.6f\n", double(b.first) / rate, double(b.last) / rate);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SINK|--bursts-in FILE [THRESHOLD [GAP_MS]]\n", argv[0]);
    return 2;
  }
  const bool file = std::strcmp(argv[1], "--bursts-in") == 0;
  const int at = file ? 3 : 2;
  const float threshold = argc > at ? std::strtof(argv[at], nullptr) : 0.003f;
  const double gap_s = (argc > at + 1 ? std::atof(argv[at + 1]) : 40.0) / 1000;
  if (file) return argc > 2 ? BurstsInFile(argv[2], threshold, gap_s) : 2;

  pw_init(&argc, &argv);
  Recorder r;
  the_recorder = &r;
  bench::BurstFinder finder(threshold, static_cast<std::int64_t>(gap_s * kRate),
                            [&](const bench::Burst& b) {
                              std::printf("burst first_ns=%lld last_ns=%lld peak=%.3f\n",
                                          static_cast<long long>(r.TimeOf(b.first)),
                                          static_cast<long long>(r.TimeOf(b.last)), r.peak);
                              std::fflush(stdout);
                              r.peak = 0;
                            });
  r.finder = &finder;
  r.loop = pw_main_loop_new(nullptr);
  pw_loop_add_signal(pw_main_loop_get_loop(r.loop), SIGINT, Quit, &r);
  pw_loop_add_signal(pw_main_loop_get_loop(r.loop), SIGTERM, Quit, &r);
  char rate[16];
  std::snprintf(rate, sizeof rate, "1/%d", kRate);
  pw_properties* props = pw_properties_new(
      PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Production",
      PW_KEY_TARGET_OBJECT, argv[1], PW_KEY_STREAM_CAPTURE_SINK, "true",
      // Passive: linked to the sink without keeping it running.
      PW_KEY_NODE_PASSIVE, "true", PW_KEY_NODE_RATE, rate, nullptr);
  r.stream =
      pw_stream_new_simple(pw_main_loop_get_loop(r.loop), "sink-recorder", props, &kEvents, &r);
  std::uint8_t pod_buffer[1024];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(pod_buffer, sizeof pod_buffer);
  spa_audio_info_raw info{};
  info.format = SPA_AUDIO_FORMAT_F32;
  info.rate = kRate;
  info.channels = 1;
  info.position[0] = SPA_AUDIO_CHANNEL_MONO;
  const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
  pw_stream_connect(
      r.stream, PW_DIRECTION_INPUT, PW_ID_ANY,
      static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params,
      1);
  pw_main_loop_run(r.loop);
  finder.Finish();
  pw_stream_destroy(r.stream);
  pw_main_loop_destroy(r.loop);
  pw_deinit();
  return 0;
}
