#pragma once
// Test access to the real windows: what they show and real input to them, in terms of
// the platform's own objects (forms, controls, menu items), so that the end-to-end tests
// of the real program need no Qt header. Input goes the window system's way: it reaches
// the window first, exactly as a player's click or key would.

#include <functional>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/qt/qt_backend.h"

namespace qtui {

class ScreenProbe {
 public:
  explicit ScreenProbe(QtBackend& backend) : backend_(backend) {}

  // --- Driving the event loop ---------------------------------------------------------
  // Runs `action` from the event loop `ms` milliseconds from now (a plain event-loop
  // timer, not one of the game's).
  void After(int ms, std::function<void()> action);
  // Runs the event loop for `ms` milliseconds.
  void RunEventsFor(int ms);

  // --- Windows --------------------------------------------------------------------------
  bool HasWindow(const plat::TForm& form) const;
  bool Shown(const plat::TForm& form) const;
  std::string Title(const plat::TForm& form) const;
  // The window's place on the screen (the corner of the window manager's frame) and its
  // outer size (the frame not counted), and the client area's place in it.
  plat::Rect Geometry(const plat::TForm& form) const;
  plat::Rect ClientGeometry(const plat::TForm& form) const;
  // The window with the window manager's frame, on the screen.
  plat::Rect Frame(const plat::TForm& form) const;
  plat::Rect ScreenArea() const;
  // Device pixels per pixel of the window's client area.
  double DevicePixelRatio(const plat::TForm& form) const;
  bool FixedSize(const plat::TForm& form) const;
  // A caption bar with a close box and neither a minimise nor a maximise box.
  bool CloseBoxOnly(const plat::TForm& form) const;
  // What the client area shows, buttons and labels included.
  plat::Bitmap GrabClient(const plat::TForm& form) const;
  // The client area as the screen shows it, read back from the window system.
  plat::Bitmap GrabScreen(const plat::TForm& form) const;
  // Covers the whole window with another window and takes that away again, then hides
  // the window and shows it again (as a minimise and restore does): the window system
  // asks the window for its contents each time.
  void CoverAndUncover(const plat::TForm& form);
  // Only the first half of that: another window over the whole window, then taken away.
  void CoverAndTakeAway(const plat::TForm& form);

  // --- Controls and menu items as the window shows them ---------------------------------
  bool Shown(const plat::TControl& control) const;
  bool Enabled(const plat::TControl& control) const;
  // Where the control's widget lies in the client area.
  plat::Rect Geometry(const plat::TControl& control) const;
  std::string Text(const plat::TControl& control) const;
  // The installed font family the control's text is drawn in.
  std::string FontFamily(const plat::TControl& control) const;
  bool IsDefaultButton(const plat::TBitBtn& button) const;
  std::string ToolTip(const plat::TControl& control) const;
  bool Shown(const plat::TMenuItem& item) const;
  bool Enabled(const plat::TMenuItem& item) const;
  std::string Text(const plat::TMenuItem& item) const;
  // Whether the submenu `item` is open on the screen.
  bool MenuOpen(const plat::TMenuItem& item) const;

  // --- Real input -----------------------------------------------------------------------
  void Click(const plat::TBitBtn& button);
  // Alt and a letter, as for a menu's access letter.
  void PressAlt(const plat::TForm& form, char letter);
  // A letter alone (an open menu's access letter).
  void PressLetter(const plat::TForm& form, char letter);
  void PressEnter(const plat::TForm& form);
  void PressSpace(const plat::TForm& form);
  void PressTab(const plat::TForm& form);
  // Whether the control has the keyboard's focus, and the colour of the ring that
  // shows it.
  bool Focused(const plat::TControl& control) const;
  static plat::Pixel FocusRingColour();
  void PressEscape(const plat::TForm& form);
  // Chooses a menu item as the menu does when it is clicked.
  void Choose(const plat::TMenuItem& item);
  // The window's close box.
  void PressCloseBox(const plat::TForm& form);

  // --- Sound ---------------------------------------------------------------------------
  // The sound device is open (it is only while sounds play and shortly after).
  bool SoundDevice() const;
  bool SoundPlaying() const;

  // --- Message boxes ---------------------------------------------------------------------
  // The text of the message box open now and whether it is shown as plain text; the box
  // is closed once read. Nothing when no box is open.
  struct MessageBoxSeen {
    std::string text;
    bool plain_text = false;
  };
  std::optional<MessageBoxSeen> TakeMessageBox();

  // --- The help window ------------------------------------------------------------------
  int HelpWindows() const;
  bool HelpShown() const;
  std::string HelpText() const;
  std::string HelpTitle() const;
  // The line of text at the top of what the help window shows (after it has scrolled to
  // the section it opened at).
  std::string HelpTopLine() const;
  // The help window's frame on the screen, and the game window's menu bar there.
  plat::Rect HelpFrame() const;
  plat::Rect MenuBarOnScreen(const plat::TForm& form) const;
  void PressEscapeInHelp();
  // Clicks the first link in the help window whose target is `href`, with the mouse;
  // false when the window shows no such link.
  bool ClickHelpLink(const std::string& href);
  // Whether the help window, or a form's window, belongs to the form's window `owner`.
  bool HelpBelongsTo(const plat::TForm& owner) const;
  // Whether the window system is told so: on X11 the help window's WM_TRANSIENT_FOR names
  // the owner's window; elsewhere its transient parent is that window.
  bool HelpTransientFor(const plat::TForm& owner) const;
  bool BelongsTo(const plat::TForm& form, const plat::TForm& owner) const;

 private:
  QtBackend& backend_;
};

}  // namespace qtui
