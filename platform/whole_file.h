#pragma once
// Reading a whole file into memory through plain POSIX calls, for the picture and sound
// readers, which parse from memory so that every bound can be checked against the size.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The file's bytes, or nothing when it cannot be opened, is not a regular file (a
// directory, a device, a pipe) or a read fails part way.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace plat
