#pragma once
// The screen side of one form: a top-level window of fixed size with, for a form that
// has a menu, the menu bar above the client area. The client area shows the form's
// surface as last presented; the form's buttons, labels and panels sit on it as widgets
// that mirror their state holders. Nothing here decides anything for the game: clicks,
// menu commands and close requests go back to the backend, which runs them through the
// dispatcher.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/maximise_guard.h"
#include "platform/qt/surface_view.h"

class QAction;
class QMenuBar;
class QPushButton;

namespace qtui {

// Where the window's requests go.
class FormWindowEvents {
 public:
  virtual ~FormWindowEvents() = default;
  virtual void ButtonClicked(plat::TBitBtn& button) = 0;
  // The player put the keyboard's focus on the button (Tab or a click).
  virtual void ButtonFocused(plat::TBitBtn& button) = 0;
  virtual void MenuChosen(plat::TMenuItem& item) = 0;
  virtual void CloseRequested(plat::TForm& form) = 0;
};

class FormWindow {
 public:
  // `owner`: the window a dialog belongs to (null for the game window).
  FormWindow(plat::TForm& form, FormWindowEvents& events, int menu_bar_height,
             QWidget* owner = nullptr);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  plat::TForm& form() const { return form_; }
  QWidget* TopLevel() const { return top_; }
  // The modal dialog, for a form without a menu; null for the game window.
  QDialog* Dialog() const { return dialog_; }
  SurfaceView* Client() const { return client_; }
  QMenuBar* MenuBar() const { return menu_bar_; }

  // Sends the part of the surface that drawing changed to the screen.
  void Present();
  // Mirrors size, caption, menu items and controls from their state holders; touches
  // only what changed since the last time.
  void Sync();
  void CentreOnScreen();

  QWidget* WidgetOf(const plat::TControl& control) const;
  QAction* ActionOf(const plat::TMenuItem& item) const;

 private:
  struct MirroredControl {
    QWidget* widget = nullptr;
    plat::TBitBtn* button = nullptr;  // the control, when it is a button
    bool visible = false;
    bool enabled = true;
    std::string caption;
    plat::Rect bounds;
    std::string font_name;
    int font_height = 0;
    plat::Pixel font_color = 0;
    bool is_default = false;
  };
  struct MirroredItem {
    QAction* action = nullptr;
    bool visible = true;
    bool enabled = true;
    std::string caption;
  };

  QString Shown(const std::string& caption) const;
  void BuildMenu();
  void AddMenuItem(QWidget* container, plat::TMenuItem* item);
  void SyncSize();
  // `index`: where the control stood at the last sync.
  void SyncControl(plat::TControl& control, std::size_t index);
  QWidget* MakeWidget(plat::TControl& control);
  // Puts the keyboard's focus where the form's rule has it (platform/controls.h).
  void PlaceKeyboard();
  void OrderTabs();
  // A dialog is named by its title and every line its labels show, as a screen reader
  // reads a dialog by its name (Orca skips a label of fewer than three words).
  void NameDialogByItsLines();

  plat::TForm& form_;
  FormWindowEvents& events_;
  const int menu_bar_height_;
  QWidget* top_ = nullptr;
  QPointer<QWidget> owned_;                 // top_, unless its owner has taken it with it
  QPointer<MaximiseGuard> maximise_guard_;  // on Wayland only, owned by top_
  QDialog* dialog_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  SurfaceView* client_ = nullptr;
  std::string caption_;
  bool title_set_ = false;
  QSize synced_client_size_{-1, -1};
  plat::TFormStyle style_ = plat::TFormStyle::fsNormal;
  // In the form's order, looked at in that order at every sync (a spin syncs every frame).
  std::vector<std::pair<const plat::TControl*, MirroredControl>> controls_;
  std::vector<std::pair<const plat::TMenuItem*, MirroredItem>> items_;
  // While the controls are mirrored: Qt moves the focus off a button it greys, which is
  // not the player's doing.
  bool syncing_ = false;
};

}  // namespace qtui
