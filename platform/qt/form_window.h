#pragma once
// The screen side of one form: a top-level window of fixed size with, for a form that
// has a menu, the menu bar above the client area. The client area shows the form's
// surface as last presented; the form's buttons, labels and panels sit on it as widgets
// that mirror their state holders. Nothing here decides anything for the game: clicks,
// menu commands and close requests go back to the backend, which runs them through the
// dispatcher.

#include <QBackingStore>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/maximise_guard.h"

class QAction;
class QMenuBar;
class QPushButton;

namespace qtui {

class X11SharedSurface;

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

// The client area: the surface's pixels, drawn one to one in logical pixels. At scale 1
// Qt paints straight from the surface's own memory (its pixels 0x00RRGGBB are Qt's
// 32-bit RGB, whose top byte is not used), so the only copy between the game and the
// window system is the one into the backing store; on X11 a frame's parts away from the
// controls skip even that, read by the X server from the surface itself (the backing
// store catches up when the window is uncovered). On a screen the desktop scales by
// a whole factor, each pixel becomes a block of whole device pixels with no smoothing,
// so the pictures stay sharp: the changed parts are enlarged into a picture of device
// pixels, which is then painted one to one as well. The application asks for whole
// factors only; a screen that has another all the same goes through Qt's repaint alone.
class SurfaceView : public QWidget {
 public:
  SurfaceView(QWidget* parent, const plat::Bitmap& surface);
  ~SurfaceView() override;
  // Follows the surface's size.
  void FitSurface();
  // Sends these parts of the surface to the screen.
  void Show(const plat::ChangedParts& parts);
  void ShowAll();
  // A control on the surface was placed, shown or hidden (the window's sync tells).
  void ChildrenChanged() { child_places_known_ = false; }
  // Device pixels per pixel of the surface.
  int Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Catches the window's expose, to bring the backing store up to date first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Wraps the surface's memory again when the surface has moved or changed its size;
  // true when it did.
  bool Rewrap();
  // Brings the pictures in line with the surface's place and size and with `scale`;
  // false when that made them anew from the whole surface.
  bool Refresh(int scale);
  // The whole scale the surface is enlarged by for this screen; sets whole_ratio_.
  int ScreenScale();
  // The part of the surface into the enlarged picture, for a paint at a scale above 1.
  void Enlarge(const plat::Rect& part);
  // Writes the parts into the window's backing store and sends them to the screen,
  // outside Qt's repaint; false (nothing done) where that cannot be done.
  bool PaintStraight(const plat::ChangedParts& parts);
  // Hands the parts (cut to the surface, in its pixels) to the X server from the
  // surface's own memory, or on a scaled screen from their enlargement; false (nothing
  // sent) where that cannot be done.
  bool PutToX11(QWindow& handle, const QPoint& origin, const plat::Rect* parts, int count);
  bool CoveredByChild(const plat::ChangedParts& parts);
  bool CoveredByChildAnew(const plat::ChangedParts& parts);
  // The backing store's pixels where they are an image of 32-bit pixels, else null.
  static const QImage* BackingStoreImage(QBackingStore& store);

  const plat::Bitmap& surface_;
  QImage shared_;               // the surface's own pixels
  plat::Bitmap device_pixels_;  // at a scale above 1, the surface enlarged
  QImage enlarged_;             // device_pixels_'s pixels, for Qt to paint from
  int scale_ = 1;
  bool whole_ratio_ = true;              // whether the screen's device pixels per pixel are whole
  const uchar* checked_bits_ = nullptr;  // the backing store memory last looked at
  bool shared_with_server_ = false;      // whether the window system shares it
  std::vector<QRect> child_places_;      // where the shown controls are
  bool child_places_known_ = false;
  plat::ChangedParts last_parts_;  // the parts last looked at, and whether a control covers them
  bool last_parts_covered_ = false;
  std::unique_ptr<X11SharedSurface> x11_;  // frames straight from the surface, on X11
  bool x11_asked_ = false;
  QPointer<QWindow> watched_window_;  // the window whose exposes are caught
  // The box around what went to the X server straight and Qt's backing store lacks.
  plat::Rect behind_store_;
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
