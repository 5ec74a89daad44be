#pragma once
// State holders for the window parts the game uses: labels, buttons, menu items, image
// components and the form itself. The game reads and writes their properties directly;
// a backend mirrors them on the screen whenever the game hands control back to the
// platform (at every idle step and at the end of every handler). A click on a hidden or
// disabled button, or on a disabled menu item, does nothing.
//
// The keyboard, on both backends. In a form, the keyboard's focus is on the button the
// player last put it on (`TForm::ActiveControl`, which the backend sets when Tab or a
// click moves the focus there) while that button can be used (shown and enabled); else
// on the form's `FocusFallback` while that one can be used; else on no button (the real
// backend leaves it then on the greyed button that has it, which presses nothing). So a
// button keeps its claim while it is greyed: once the game hands control back to the
// platform with the button usable again (after a spin, a count-out, a notice), the focus
// is back on it. Enter and Space press the button the focus is on; Tab moves the focus on
// to the next usable button in tab order. A button's `ShortcutKey`, a letter alone
// (Shift allowed; not with Ctrl, Alt or Meta, nor while the menu bar has the keyboard),
// presses it from anywhere in its window and leaves the focus where it is; held down, it
// presses once. Keys are input like clicks: one made while the game waits is held and
// delivered after the wait, and one aimed at a button that could not be used when it
// was made (a greyed START during a spin) does nothing, also once the button is back; a
// Tab made then does not move the focus onto a button that was greyed. A form with no
// fallback, on which the player has put the focus nowhere, leaves the focus to the
// window system (the version box's own button).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/component.h"

namespace plat {

class Backend;
class TForm;

using TNotifyEvent = std::function<void()>;

struct TFont {
  std::string Name;  // the family as the design names it
  int Height = 11;   // character height in pixels
  Pixel Color = kBlack;
};

// A control placed on a form, in the form's client coordinates.
class TControl : public TComponent {
 public:
  TControl(TForm* owner, std::string name, Rect bounds);

  TForm* Form() const { return form_; }
  Rect Bounds;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  TFont Font;

 private:
  TForm* form_;
};

class TLabel : public TControl {
 public:
  using TControl::TControl;
};

// A push button (with an optional picture that the game never sets).
class TBitBtn : public TControl {
 public:
  using TControl::TControl;
  int TabOrder = 0;
  bool Default = false;  // Enter presses it
  // The letter ('A' to 'Z') that presses it from anywhere in its window; 0 for none.
  char ShortcutKey = 0;
  TNotifyEvent OnClick;
  bool Usable() const { return Visible && Enabled; }
};

// A sunken panel that groups controls; only the version dialog has one.
class TPanel : public TControl {
 public:
  using TControl::TControl;
};

// An image component used only as an off-screen bitmap. Setting its size sets the size
// of its picture (keeping the pixels when the size is unchanged).
class TImage : public TControl {
 public:
  TImage(TForm* owner, std::string name, Rect bounds);
  void SetSize(int width, int height) {
    Bounds.w = width;
    Bounds.h = height;
    Picture.SetSize(width, height, kWhite);
  }
  Bitmap Picture;
};

// One item of a menu: a command with an optional access letter ("&G" in the caption),
// a separator (Caption "-"), or a submenu holding further items.
class TMenuItem : public TComponent {
 public:
  TMenuItem(TComponent* owner, std::string name, std::string caption, TMenuItem* parent);
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  // The function key that chooses the item from anywhere in its window, shown beside
  // its caption: 1 for F1, 0 for none.
  int FunctionKey = 0;
  TNotifyEvent OnClick;
  TMenuItem* Parent() const { return parent_; }
  const std::vector<TMenuItem*>& Items() const { return items_; }
  // Places an item under this one, at the end or at a position.
  void Add(TMenuItem* item) { Insert(static_cast<int>(items_.size()), item); }
  void Insert(int index, TMenuItem* item);
  bool IsSeparator() const { return Caption == "-"; }

 private:
  TMenuItem* parent_;
  std::vector<TMenuItem*> items_;
};

// The menu bar: its top-level items are the submenus.
class TMainMenu : public TComponent {
 public:
  using TComponent::TComponent;
  std::vector<TMenuItem*> Items;
};

enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TBorderStyle { bsToolWindow, bsDialog };

// A window. Width and Height are its outer size as the program controls it (the menu
// bar included; the window manager's frame is not ours); the client area is what lies
// inside, and Canvas is the client area itself, drawn on directly by the game.
class TForm : public TComponent {
 public:
  TForm(Backend& backend, TComponent* owner, std::string name);
  ~TForm() override;

  Backend& Platform() const { return backend_; }

  std::string Caption;
  Pixel Color = kNavy;
  TFont Font;
  TBorderStyle BorderStyle = TBorderStyle::bsToolWindow;
  TFormStyle FormStyle = TFormStyle::fsNormal;
  TMainMenu* Menu = nullptr;
  TNotifyEvent OnPaint;
  TNotifyEvent OnClose;
  bool Visible = false;
  // The menu item that closes the window as its close box does (End game). Chosen
  // while the game waits, it is a close request like the close box's.
  TMenuItem* CloseCommand = nullptr;

  // Outer size: setting it resizes the client area by the backend's frame extents.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetOuterSize(int width, int height);
  // Client size: setting it sets the outer size to match.
  int ClientWidth() const { return Canvas.Width(); }
  int ClientHeight() const { return Canvas.Height(); }
  void SetClientSize(int width, int height);

  // The drawing surface of the client area. Resizing keeps the pixels of the part that
  // stays and asks for a repaint of the part that is new.
  Bitmap Canvas;

  // Invalidate the whole client area and run the paint handler at once (before this
  // call returns), as the game's "repaint now" needs.
  void Repaint();
  // Asks the window to close through the normal close path (the close box's).
  void Close();

  // The keyboard's place (see the top of this file): the button the player last put the
  // focus on, kept by the backend, and the one the focus goes to while that one cannot
  // be used, named by the design.
  TBitBtn* ActiveControl = nullptr;
  TBitBtn* FocusFallback = nullptr;
  // The button Enter and Space press now; null for none.
  TBitBtn* FocusedButton() const;
  // The button whose `ShortcutKey` is `letter` (either case), usable or not; null for none.
  TBitBtn* ButtonForKey(char letter) const;
  // The buttons in tab order (creation order among equal tab orders).
  std::vector<TBitBtn*> ButtonsInTabOrder() const;

  // The controls placed on this form, in creation order.
  const std::vector<TControl*>& Controls() const { return controls_; }
  void AddControl(TControl* c) { controls_.push_back(c); }

 private:
  void ResizeClient(int width, int height);

  Backend& backend_;
  int width_ = 0;
  int height_ = 0;
  std::vector<TControl*> controls_;
};

}  // namespace plat
