#pragma once
// Reading the help file for the help window, within what a help file of the game can
// need. The window lays the file out on the user-interface thread, in one piece, and
// the toolkit's layout of nested blocks grows with the square of their depth (a 250 KB
// file of nested <div>s held the game's menu for over a minute), so a file is read only
// when its size and its structure promise a layout of a moment: a file larger than
// kMostHelpBytes is not read at all (only its size is looked at), and one whose
// elements nest deeper than kMostHelpNesting or number more than kMostHelpElements is
// refused before it is laid out. The file is opened by the bytes of its path, so a
// folder whose name is not UTF-8 is no obstacle, and without waiting (a named pipe in
// its place is no file).

#include <cstddef>
#include <string>

namespace qtui {

// The game's help file is 15 KB with some 600 elements nested five deep. At the limits the
// window takes a tenth of a second or two to lay a file out.
inline constexpr std::size_t kMostHelpBytes = 128 * 1024;
inline constexpr int kMostHelpNesting = 32;
inline constexpr int kMostHelpElements = 4096;

struct HelpFileRead {
  enum class Outcome {
    kRead,        // `html` holds the file
    kMissing,     // no regular file that can be read there
    kTooLarge,    // more than kMostHelpBytes
    kTooComplex,  // nested too deep, or too many elements
  };
  Outcome outcome = Outcome::kMissing;
  std::string html;
};

// Reads the help file at `path` (the bytes the file system knows it by).
HelpFileRead ReadHelpFile(const std::string& path);

// How deep the elements of `html` nest and how many there are, as the help window's
// parser would build them: empty elements (<br>, <img>, ...) and those that end by
// themselves at the next of their kind (<p>, <li>, <td>, ...) do not nest; an end tag
// closes every element opened inside its own.
struct HtmlShape {
  int deepest = 0;
  int elements = 0;
};
HtmlShape MeasureHtml(const std::string& html);

}  // namespace qtui
