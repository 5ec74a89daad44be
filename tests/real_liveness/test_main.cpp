// The liveness tests run the real windows on Qt's offscreen screen and the sounds on
// SDL's dummy driver (which plays in real time, silently), so they need neither a
// display nor a sound card. These settings give way to the caller's.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  char runtime_dir[] = "/tmp/zandorik-runtime-XXXXXX";
  const bool made_runtime_dir = !getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime_dir);
  if (made_runtime_dir) setenv("XDG_RUNTIME_DIR", runtime_dir, 1);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (made_runtime_dir) rmdir(runtime_dir);
  return result;
}
