// make_sounds OUT_DIR: synthesises the seven sound cues of the game into OUT_DIR.

#include <cstdio>
#include <string>

#include "tools/make_sounds/cues.h"
#include "tools/make_sounds/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (const sound::Cue& cue : sound::AllCues()) {
    const std::string path = dir + "/" + cue.file_name;
    if (!sound::WriteWave(path, cue.make())) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
