// Save, Load and New game among the things a player's folder can hold besides the score
// file: links, named pipes, devices, sockets, folders the player may not write, file
// systems that cannot lock or sync, and a save cut off at any moment. Each case says
// what the score file and everything around it hold afterwards.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "gtest/gtest.h"
#include "persistence/score_file.h"
#include "persistence/score_record.h"
#include "tests/game/game_checks.h"

namespace game_test {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

const char* const kDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました.";
constexpr uid_t kNobody = 65534;

std::set<std::string> Listing(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

struct stat LinkStat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

void MakeFifo(const std::string& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

void MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  ::close(fd);
}

void MakeLink(const std::string& target, const std::string& path) {
  ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0) << path;
}

std::string LinkText(const std::string& path) {
  return std::filesystem::read_symlink(path).string();
}

// A game in play: 50 credits counted in, HI-SCORE 768; the score file holds 123 and 4567.
struct GameInPlay : GameFixture {
  GameInPlay() {
    NewGameAndFill();
    WriteBytes(ScorePath(), ScoreFileOf(123, 4567));
  }
  void SaveAs(std::int32_t credits, std::int32_t hiscore) {
    state().Credits = credits;
    state().HiScore = hiscore;
    sim.Choose(form().gamesave);
  }
};

// Whatever someone left at the name the game once used for its new file, and a file
// elsewhere that a link there points to, Save goes around it and touches neither, as
// often as it is chosen.
TEST(SafeSaveTest, SaveLeavesAloneWhatLiesAtTheOldTemporaryName) {
  struct Case {
    const char* what;
    std::function<void(GameFixture&)> place;  // at pts.dat.tmp
  };
  const Case cases[] = {
      {"a link to another file",
       [](GameFixture& run) { MakeLink(run.dir.File("other.dat"), run.ScorePath() + ".tmp"); }},
      {"a link to /dev/null",
       [](GameFixture& run) { MakeLink("/dev/null", run.ScorePath() + ".tmp"); }},
      {"a link to a named pipe",
       [](GameFixture& run) {
         MakeFifo(run.dir.File("pipe"));
         MakeLink(run.dir.File("pipe"), run.ScorePath() + ".tmp");
       }},
      {"a named pipe", [](GameFixture& run) { MakeFifo(run.ScorePath() + ".tmp"); }},
      {"a directory", [](GameFixture& run) { ::mkdir((run.ScorePath() + ".tmp").c_str(), 0755); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameInPlay run;
    WriteBytes(run.dir.File("other.dat"), {9, 9, 9});
    c.place(run);
    const std::set<std::string> before = Listing(run.dir.path());
    const mode_t kind = LinkStat(run.ScorePath() + ".tmp").st_mode & S_IFMT;

    run.SaveAs(300, 1500);
    EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(300, 1500));
    run.SaveAs(301, 1500);
    EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(301, 1500));

    EXPECT_TRUE(run.sim.error_boxes.empty());
    EXPECT_TRUE(S_ISREG(LinkStat(run.ScorePath()).st_mode));
    EXPECT_EQ(ReadBytes(run.dir.File("other.dat")), (Bytes{9, 9, 9}));
    EXPECT_EQ(LinkStat(run.ScorePath() + ".tmp").st_mode & S_IFMT, kind);
    EXPECT_EQ(Listing(run.dir.path()), before);  // no new file left behind
  }
}

// The new file takes the old one's place without changing what the player set up: its
// permission bits, its owner and group, and links to it (the file they point to is the
// one replaced, in its own folder).
TEST(SafeSaveTest, SaveKeepsTheFilesModeOwnerAndLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  struct Case {
    const char* what;
    // Sets the case up and returns the path of the file Save is to write.
    std::function<std::string(GameFixture&)> setup;
    mode_t mode;
    uid_t owner;
    const char* link_text;  // what pts.dat links to afterwards (nullptr: no link)
  };
  const auto elsewhere = [](GameFixture& run) {
    const std::string folder = run.dir.File("synced");
    ::mkdir(folder.c_str(), 0755);
    WriteBytes(folder + "/real.dat", ScoreFileOf(123, 4567));
    ::chmod((folder + "/real.dat").c_str(), 0600);
    ::unlink(run.ScorePath().c_str());
    return folder + "/real.dat";
  };
  const Case cases[] = {
      {"a file of mode 0600",
       [](GameFixture& run) {
         ::chmod(run.ScorePath().c_str(), 0600);
         return run.ScorePath();
       },
       0600, 0, nullptr},
      {"a file of another owner and group",
       [](GameFixture& run) {
         EXPECT_EQ(::chown(run.ScorePath().c_str(), kNobody, kNobody), 0);
         ::chmod(run.ScorePath().c_str(), 0640);
         return run.ScorePath();
       },
       0640, kNobody, nullptr},
      {"a link to a file in another folder",
       [&](GameFixture& run) {
         const std::string real = elsewhere(run);
         MakeLink("synced/real.dat", run.ScorePath());
         return real;
       },
       0600, 0, "synced/real.dat"},
      {"a link to a link to that file",
       [&](GameFixture& run) {
         const std::string real = elsewhere(run);
         MakeLink(real, run.dir.File("hop"));
         MakeLink("hop", run.ScorePath());
         return real;
       },
       0600, 0, "hop"},
      {"a link to a file not there yet",
       [](GameFixture& run) {
         ::unlink(run.ScorePath().c_str());
         MakeLink("new.dat", run.ScorePath());
         return run.dir.File("new.dat");
       },
       0644, 0, "new.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameInPlay run;
    const std::string written = c.setup(run);
    const std::string folder = std::filesystem::path(written).parent_path().string();
    std::set<std::string> before = Listing(folder);
    before.insert(std::filesystem::path(written).filename().string());
    const mode_t umask_was = ::umask(022);

    run.SaveAs(300, 1500);
    ::umask(umask_was);

    EXPECT_TRUE(run.sim.error_boxes.empty());
    EXPECT_EQ(ReadBytes(written), ScoreFileOf(300, 1500));
    const struct stat st = LinkStat(written);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(st.st_uid, c.owner);
    EXPECT_EQ(st.st_gid, c.owner);
    if (c.link_text) {
      EXPECT_EQ(LinkText(run.ScorePath()), c.link_text);
    }
    EXPECT_EQ(Listing(folder), before);
  }
}

// A folder the player may not write to (a shared or read-only game folder) takes no
// new file: Save then writes the file in place, as it always could, where the file
// itself may be written.
TEST(SafeSaveTest, SaveWritesInPlaceInAFolderThatTakesNoNewFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "the player is played by nobody, which needs root";
  struct Case {
    const char* what;
    std::optional<mode_t> file_mode;  // nothing: no score file
    const char* error;                // nullptr: the save goes through
  };
  const Case cases[] = {
      {"a file the player may write", 0644, nullptr},
      {"a write-protected file", 0444, kDenied},
      {"no file", std::nullopt, kDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameInPlay run;
    const Bytes old_file(20, 7);  // longer than a save: the rest is cut off
    WriteBytes(run.ScorePath(), old_file);
    if (c.file_mode) {
      ASSERT_EQ(::chown(run.ScorePath().c_str(), kNobody, kNobody), 0);
      ::chmod(run.ScorePath().c_str(), *c.file_mode);
    } else {
      ::unlink(run.ScorePath().c_str());
    }
    const ino_t inode = c.file_mode ? LinkStat(run.ScorePath()).st_ino : 0;
    const std::set<std::string> before = Listing(run.dir.path());
    {
      ScopedUnprivileged player(run.dir.path(), 0555);
      run.SaveAs(300, 1500);
    }
    if (c.error) {
      EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{c.error});
      if (c.file_mode) {
        EXPECT_EQ(ReadBytes(run.ScorePath()), old_file);
      } else {
        EXPECT_FALSE(std::filesystem::exists(run.ScorePath()));
      }
    } else {
      EXPECT_TRUE(run.sim.error_boxes.empty());
      EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(300, 1500));
      EXPECT_EQ(LinkStat(run.ScorePath()).st_ino, inode);
    }
    EXPECT_EQ(Listing(run.dir.path()), before);
  }
}

// A named pipe, a socket or a device in the score file's place is refused at once by
// each command that touches the file, with the message a folder there gives, and stays
// as it is. (A pipe no one writes to would block an ordinary open for good.)
TEST(SafeSaveTest, WhatIsNotAFileIsRefusedAtOnce) {
  struct Kind {
    const char* what;
    std::function<void(GameFixture&)> place;  // at pts.dat
  };
  const Kind kinds[] = {
      {"a named pipe", [](GameFixture& run) { MakeFifo(run.ScorePath()); }},
      {"a socket", [](GameFixture& run) { MakeSocket(run.ScorePath()); }},
      {"a link to /dev/null", [](GameFixture& run) { MakeLink("/dev/null", run.ScorePath()); }},
      {"a link to a named pipe",
       [](GameFixture& run) {
         MakeFifo(run.dir.File("pipe"));
         MakeLink("pipe", run.ScorePath());
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    GameFixture run;
    ::unlink(run.ScorePath().c_str());
    k.place(run);
    const struct stat thing = LinkStat(run.ScorePath());

    run.sim.Choose(run.form().gamestart);
    EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{kDenied});
    EXPECT_TRUE(run.form().gamestart.Enabled);

    // A game begun on a real file, which is then swapped for the thing.
    const std::string aside = run.dir.File("aside");
    ::rename(run.ScorePath().c_str(), aside.c_str());
    WriteBytes(run.ScorePath(), {44, 220});
    run.NewGameAndFill();
    ::unlink(run.ScorePath().c_str());
    ::rename(aside.c_str(), run.ScorePath().c_str());
    const GameState before = run.state();
    run.sim.Choose(run.form().gameload);
    run.sim.Choose(run.form().gamesave);
    EXPECT_EQ(ErrorTexts(run.sim), (std::vector<std::string>{kDenied, kDenied, kDenied}));
    EXPECT_TRUE(SameState(run.state(), before));

    const struct stat after = LinkStat(run.ScorePath());
    EXPECT_EQ(after.st_ino, thing.st_ino);
    EXPECT_EQ(after.st_mode, thing.st_mode);
  }
}

// A file system that cannot lock (it refuses every lock, not just one another copy
// holds) is used without locks: New game, Load and Save all work there.
TEST(SafeSaveTest, ALockTheFileSystemCannotGiveIsNoLock) {
  for (const int error : {ENOLCK, EOPNOTSUPP}) {
    SCOPED_TRACE(error);
    GameFixture run({.score = ScoreFileOf(300, 1500)});
    EXPECT_TRUE(InChild([&] {
      FailSystemCall(SYS_flock, error);
      run.NewGameAndFill();
      EXPECT_EQ(run.state().HiScore, 1500);
      run.sim.Choose(run.form().gameload);
      EXPECT_EQ(run.state().Credits, 300);
      run.state().Credits = 301;
      run.sim.Choose(run.form().gamesave);
      EXPECT_TRUE(run.sim.error_boxes.empty());
      EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(301, 1500));
    }));
  }
}

// A new file that cannot be synced to the disk has not been saved: Save fails and the
// old file stays. Once the new file is in place, though, the save has happened, and
// what fails afterwards (here the sync of the folder) is not reported.
TEST(SafeSaveTest, ASyncErrorFailsTheSaveUntilTheNewFileIsInPlace) {
  GameInPlay run;
  const std::set<std::string> before = Listing(run.dir.path());
  EXPECT_TRUE(InChild([&] {
    FailSystemCall(SYS_fsync, EIO);
    run.SaveAs(300, 1500);
    EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{"I/O ｴﾗｰ (31)."});
    EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(123, 4567));
    EXPECT_EQ(Listing(run.dir.path()), before);
  }));
  EXPECT_TRUE(InChild([&] {
    FailSystemCall(SYS_openat, EIO, 2, O_DIRECTORY);
    run.SaveAs(300, 1500);
    EXPECT_TRUE(run.sim.error_boxes.empty());
    EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(300, 1500));
  }));
}

// The new file has no more permission than the old one from the moment it exists: caught
// at its first byte (the write fails, and so does removing the new file, which is thus
// left as it was then), it already has the old file's mode, owner and group.
TEST(SafeSaveTest, TheNewFileIsBornWithTheOldFilesMode) {
  struct Case {
    mode_t mode;
    uid_t owner;
    gid_t group;
  };
  std::vector<Case> cases = {{0600, ::geteuid(), ::getegid()}, {0400, ::geteuid(), ::getegid()}};
  if (::geteuid() == 0) cases.push_back({0640, kNobody, kNobody});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    GameInPlay run;
    ::chmod(run.ScorePath().c_str(), c.mode);
    if (c.owner != ::geteuid()) {
      ASSERT_EQ(::chown(run.ScorePath().c_str(), c.owner, c.group), 0);
    }
    // Only a privileged player can save over a write-protected file at all.
    if ((c.mode & 0200) == 0 && ::geteuid() != 0) continue;
    const std::set<std::string> before = Listing(run.dir.path());
    EXPECT_TRUE(InChild([&] {
      const mode_t umask_was = ::umask(0);
      FailSystemCall(SYS_pwrite64, EIO);
      FailSystemCall(SYS_unlink, EPERM);
      FailSystemCall(SYS_unlinkat, EPERM);
      run.SaveAs(300, 1500);
      ::umask(umask_was);
      EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{"I/O ｴﾗｰ (31)."});
    }));
    EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(123, 4567));
    std::vector<std::string> left;
    for (const std::string& name : Listing(run.dir.path())) {
      if (!before.count(name)) left.push_back(name);
    }
    ASSERT_EQ(left.size(), 1u) << "the unfinished new file was not left to look at";
    const struct stat st = LinkStat(run.dir.File(left[0]));
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(st.st_uid, c.owner);
    EXPECT_EQ(st.st_gid, c.group);
  }
}

// The credits' whole value, from the extension of a score file (0 for a file cut short).
std::int32_t ValueIn(const Bytes& file) {
  if (file.size() < 10) return 0;
  return static_cast<std::int32_t>(std::uint32_t{file[6]} | std::uint32_t{file[7]} << 8 |
                                   std::uint32_t{file[8]} << 16 | std::uint32_t{file[9]} << 24);
}

// A copy of the game killed at any moment of a save leaves the score file whole: the
// old one or the new one, never a part of either and never none.
TEST(SafeSaveTest, ASaveCutOffAtAnyMomentLeavesTheOldFileOrTheNew) {
  GameInPlay run;
  WriteBytes(run.ScorePath(), ScoreFileOf(0, 0));
  std::mt19937 random(12);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  std::int32_t last = 0;
  int advanced = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Saves one value after another, each one more than the file holds.
      for (std::int32_t value = last + 1;; ++value) {
        run.state().Credits = value;
        run.state().HiScore = value;
        (void)WriteScoreFile(run.p().platform, value, value);
      }
    }
    // Every other kill waits for a save to land first, so that the kills fall among saves
    // however long a save takes on this disk.
    if (kill % 2 == 1) {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (ValueIn(ReadBytes(run.ScorePath())) <= last &&
             std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    const Bytes file = ReadBytes(run.ScorePath());
    ASSERT_EQ(file.size(), kScoreFileSize) << "after kill " << kill;
    const std::int32_t value = ValueIn(file);
    ASSERT_EQ(file, ScoreFileOf(value, value)) << "after kill " << kill;
    ASSERT_GE(value, last);
    advanced += value > last;
    last = value;
  }
  EXPECT_GT(advanced, 0);  // the kills did fall among saves
}

}  // namespace
}  // namespace game_test
