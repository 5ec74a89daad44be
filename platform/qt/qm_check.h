#pragma once
// Whether the bytes of a translation file (.qm) are one the game's translator can read
// without ever reading outside them. The toolkit's translator trusts the file's inner
// offsets and lengths: a message that runs past the end of its section, a hash that
// points outside the messages, a context table of size 0 (a division by zero) or one
// whose entries point outside it crashed the game from the menu's captions. The check
// walks every part the translator will walk and refuses the file at the first that does
// not fit; it also refuses what the game's own files never hold (a file that names
// other files to load, sections it does not know, twice the same section, bytes after
// the last section). Pure C++, so that the fuzz target links it alone.

#include <cstddef>
#include <cstdint>

namespace qtui {

// The game's translations are some tens of KB; nothing larger is read.
inline constexpr std::size_t kMostQmBytes = 1024 * 1024;

bool IsReadableQm(const std::uint8_t* data, std::size_t size);

}  // namespace qtui
