#pragma once
// An untyped file with the old run-time library's steps: create anew, open existing,
// block read, block write, close. Every step is checked; a failing step raises
// EInOutError with the old I/O code and its message:
//
//   code  cause                                      message
//   2     the file does not exist                    "ﾌｧｲﾙが見つかりません"
//   3     invalid path                               "不正なﾌｧｲﾙ名です"
//   4     too many open files                        "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"
//   5     access denied, or a directory in its place "ﾌｧｲﾙへのｱｸｾｽが拒否されました"
//   100   a read got fewer bytes than asked          "ﾌｧｲﾙの末尾以降を読み込みました"
//   101   a write put fewer bytes (disk full)        "ﾃﾞｨｽｸがいっぱいです"
//   106   (input not a number)                       "入力値が数値ではありません"
//   other e.g. 32, in use elsewhere                  "I/O ｴﾗｰ (%d)"
//
// OS errors map to those codes in one place, IoCodeFromErrno:
//   ENOENT                                   -> 2
//   ENOTDIR, ENAMETOOLONG, EINVAL, ELOOP     -> 3
//   EMFILE, ENFILE                           -> 4
//   EACCES, EPERM, EISDIR, EROFS, ENXIO      -> 5
//   ENOSPC, EDQUOT, EFBIG                    -> 101
//   EWOULDBLOCK (EAGAIN), EBUSY, ETXTBSY     -> 32 (locked or in use by another program)
//   anything else                            -> 31 (the old "general failure")
//
// Every open is non-blocking, and anything but a regular file (a directory, a named
// pipe, a device, a socket) is refused with 5 at once.
//
// Bare names resolve where the backend keeps the game's files (the working directory).

#include <cstddef>
#include <string>

namespace plat {

class Backend;

enum class FileMode { fmOpenRead = 0, fmOpenWrite = 1, fmOpenReadWrite = 2 };

// The codes of the table above that the platform raises by name.
namespace io_code {
constexpr int kFileNotFound = 2;
constexpr int kInvalidPath = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kGeneralFailure = 31;
constexpr int kInUse = 32;
constexpr int kReadPastEnd = 100;
constexpr int kDiskFull = 101;
constexpr int kFileNotOpen = 103;
}  // namespace io_code

// The message of `code` in the design's words (errors.h: IoErrorOf).
std::string IoErrorMessage(int code);
int IoCodeFromErrno(int err);
// Raises EInOutError with `code`; `file` is the file's name as the caller gave it, which
// the translated messages name.
[[noreturn]] void RaiseIoError(int code, const std::string& file);
// Raises the code that the current errno maps to.
[[noreturn]] void RaiseIoErrorFromErrno(const std::string& file);

class UntypedFile {
 public:
  UntypedFile(Backend& backend, const std::string& name);
  ~UntypedFile();  // closes quietly if still open
  UntypedFile(const UntypedFile&) = delete;
  UntypedFile& operator=(const UntypedFile&) = delete;

  // Creates the file anew for reading and writing; an existing file is emptied.
  void Rewrite();
  // Opens an existing file.
  void Reset(FileMode mode);
  // Reads exactly `count` bytes; fewer raise 100 (the bytes that were there are kept
  // in `buffer`).
  void BlockRead(void* buffer, std::size_t count);
  // Writes exactly `count` bytes; fewer raise 101.
  void BlockWrite(const void* buffer, std::size_t count);
  // Pushes what was written to the disk (a failure raises its code).
  void Flush();
  // Takes an advisory lock on the open file, held until Close; a lock held by another
  // program raises 32 at once (no waiting). False when the file system cannot lock:
  // the file is then used without one.
  bool Lock(bool exclusive);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  std::string name_;  // as the caller named it, for the messages
  std::string path_;
  int fd_ = -1;
};

// The lock of UntypedFile::Lock on any open file descriptor.
bool LockOpenFile(int fd, bool exclusive, const std::string& file);

}  // namespace plat
