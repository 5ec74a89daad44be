// Started without any display (no X server, no Wayland compositor), the game says so on
// stderr in one line and exits with code 1: no abort, so no core file in the player's
// game folder and no lines of Qt's plugin talk.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/qt/no_display_exit.h"
#include "tests/support/test_files.h"

namespace {

TEST(NoDisplay, OneLineOnStderrAndExitCodeOneWithoutACoreFile) {
  testing_support::TempDir game_folder;
  int err[2];
  ASSERT_EQ(::pipe(err), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::close(err[0]);
    if (::chdir(game_folder.path().c_str()) != 0) ::_exit(90);
    // A core file would be written if the program aborted.
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_CORE, &unlimited);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
    ::execl(ZANDORIK_PROGRAM, ZANDORIK_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(91);
  }
  ::close(err[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(err[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);

  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(said, std::string(qtui::kNoDisplayMessage) + "\n");
  EXPECT_TRUE(std::filesystem::is_empty(game_folder.path()));
}

}  // namespace
