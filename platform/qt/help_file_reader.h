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
// Tables in tables cost the layout about twice the time a level; other elements nest
// up to kMostHelpNesting (a table's rows and cells are levels of their own).
inline constexpr int kMostHelpTables = 8;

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

// The help file's bytes as text, in UTF-8: decoded by their byte-order mark or the
// charset the file names, else taken as UTF-8 (as the help window reads them).
std::string DecodedHelpText(const std::string& bytes);

// How deep the elements of `html` (text, as decoded) nest, how deep its tables nest
// and how many elements there are, as the help window's parser would build them: a tag
// begins at every "<", spaces after it included ("< div>"); empty elements (<br>,
// <img>, ...) do not nest; <p>, <li>, <dt>, <dd> and <option> end at the next of their
// kind; a table's rows and cells nest inside it, each ended by the next row or cell;
// an end tag closes every element opened inside its own. A tag named in a spelling
// the measure does not read (an entity, quotes) counts as a table.
struct HtmlShape {
  int deepest = 0;
  int tables = 0;
  int elements = 0;
};
HtmlShape MeasureHtml(const std::string& html);

}  // namespace qtui
