#pragma once
// The push button of the game's windows. Two things the style alone does not give on
// the game's navy window: a focus ring the player can see (the style's own is dark blue,
// all but lost on navy), and Enter pressing the focused button as Space does.

#include <QPushButton>

namespace qtui {

class GameButton : public QPushButton {
 public:
  // The ring's colour: bright against the navy window and the grey face alike.
  static constexpr QRgb kFocusRing = 0xFFFFD400;
  static constexpr int kFocusRingWidth = 2;

  explicit GameButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qtui
