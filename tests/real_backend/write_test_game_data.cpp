// Writes the game's test data files (the test sprite sheet, seven silent sounds, a score
// file) into a folder, for running the real program by hand before the real data exist.
// Usage: write_test_game_data DIR
#include <cstdio>
#include <filesystem>

#include "tests/support/test_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  testing_support::TempDir scratch;
  testing_support::WriteGameData(scratch);
  std::filesystem::create_directories(argv[1]);
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    std::filesystem::copy_file(entry.path(),
                               std::filesystem::path(argv[1]) / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  return 0;
}
