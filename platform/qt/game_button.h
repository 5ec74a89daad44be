#pragma once
// The push button of the game's windows. Two things the style alone does not give on
// the game's navy window: a focus ring the player can see (the style's own is dark blue,
// all but lost on navy), and Enter pressing the focused button as Space does. It also
// tells its window when the player puts the focus on it, and names its letter key in its
// tooltip.
//
// A greyed button keeps the focus it has: it looks and reads as disabled (to a screen
// reader too) and presses nothing, but Qt does not move the focus off it as it does off
// a disabled widget, so a spin or a count-out leaves the keyboard where it was and a
// screen reader hears no focus going away and coming back. Tab passes it by.

#include <QPushButton>
#include <functional>

namespace qtui {

class GameButton : public QPushButton {
 public:
  // The ring's colour: bright against the navy window and the grey face alike.
  static constexpr QRgb kFocusRing = 0xFFFFD400;
  static constexpr int kFocusRingWidth = 2;

  explicit GameButton(QWidget* parent) : QPushButton(parent) {}

  // Called when the focus comes to the button by the player's Tab or click (not when Qt
  // moves it there on its own, as it does when it greys the button that had it).
  std::function<void()> on_focus_by_player;
  // The letter that presses the button from anywhere in its window (0 for none), shown
  // in the tooltip; setting the one it has changes nothing.
  void ShowKey(char letter);
  // The tooltip's text, in the player's language: what the button does (`does`, may be
  // empty), then its letter key.
  static QString KeyTip(const QString& does, char letter);
  char Key() const { return key_; }
  // Greys the button (or gives it back) without taking the focus off it.
  void SetUsable(bool usable);
  bool Usable() const { return usable_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  // Whether the ring is drawn: on the window's focused button, unless another window of
  // the game (a modal box, the help) has the keyboard.
  bool RingShows() const;

  char key_ = 0;
  bool usable_ = true;
  Qt::FocusPolicy usable_policy_ = Qt::StrongFocus;
};

}  // namespace qtui
