#pragma once
// The help window as the desktop's accessibility shows it: the window as a window (a
// frame) named by its title, and its text (help_text_view.h) as a read-only, multi-line
// text with a caret, whose offsets are the document's positions. (As a dialog, Orca would
// say the window's title before each line the heading keys tell.) The toolkit's own interface
// showed the text as one label, which a screen reader speaks whole (every language's section, from
// the top) the moment the window opens; a text with a caret it reads from the caret, line by line.
// Every call is safe with any offset: offsets are clamped to the text.

class QWidget;

namespace qtui {

class HelpTextView;

// Makes the toolkit ask us for the help window's interfaces, and gives `window` and its
// `text` ours in place of any the toolkit made while they were being built (it keeps
// the first interface it makes for an object). Call it once each is made.
void ShowHelpToAccessibility(QWidget& window, HelpTextView& text);

}  // namespace qtui
