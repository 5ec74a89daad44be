#pragma once
// Replacing a small file whole, for the Save command: whatever happens part-way (a full
// disk, a crash, a power loss), the file is afterwards either the old one or the new one,
// never a mixture, never missing, and nothing but that file is ever written or removed.
//
// How, in order:
//   1. `name` is followed through any symbolic links to the file they end at; the links
//      stay as they are, and that file is the one replaced (in its own directory).
//   2. Something there that is not a regular file (a directory, a named pipe, a device,
//      a socket) is refused with 5, at once: nothing is opened that could block.
//   3. The present file is opened for writing (a write-protected one is refused with 5
//      and stays as it is) and locked against the other copies of the game: 32 when
//      another copy holds a lock on it; a file system that cannot lock counts as free.
//   4. The new contents go into a new file beside it with a name no one can guess,
//      created exclusively (never through a link, never over anything already there)
//      with no more than the owner's bits of the old file's mode, given the old file's
//      permission bits (and owner and group where the process may set them) before its
//      first byte is written, and synced to the disk; any failure so far removes that
//      file and nothing else, and raises its I/O error.
//   5. One rename puts it in the present file's place, and the directory is synced so
//      that the rename itself survives a power loss. After the rename the save has
//      happened: a failure from here on is not reported.
//   When the directory does not let a new file be made but the present file may be
//   written, the file is written in place instead (the contents, then its new length,
//   then a sync), as saves always worked there.

#include <cstddef>
#include <string>

namespace plat {

class Backend;

// Replaces the file `name` (resolved by `backend`) with `size` bytes from `data` as
// above; raises the I/O error (untyped_file.h) of the step that failed.
void ReplaceFileContents(Backend& backend, const std::string& name, const void* data,
                         std::size_t size);

}  // namespace plat
