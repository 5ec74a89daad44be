#include "platform/qt/mapped_memory.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace qtui {

bool InSharedMapping(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/maps");
  // Each line: "start-end perms offset device inode path", the addresses in hex and the
  // fourth letter of perms 's' for a shared mapping, 'p' for a private one.
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    char dash = 0;
    std::string permissions;
    if (!(fields >> std::hex >> from >> dash >> to >> permissions) || dash != '-') continue;
    if (at >= from && at < to) return permissions.size() == 4 && permissions[3] == 's';
  }
  return false;
}

}  // namespace qtui
