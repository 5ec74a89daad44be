// The window's paint: the intro the first time, the last snapshot ever after.

#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/screen.h"

void TForm1::FormPaint() {
  GameState& s = program_.State;
  if (s.FirstPaintDone == 0) {
    PlayIntro();
    s.FirstPaintDone = 1;
  } else {
    // Kept on purpose: a repaint shows the last snapshot, not what was drawn since.
    RestoreScreen(screen());
  }
}

void TForm1::PlayIntro() {
  const int half_w = ClientWidth() / 2;
  const int half_h = ClientHeight() / 2;
  for (int n = kIntroSteps; n >= 0; --n) {
    WaitFrame();
    DrawIntroFrame(screen(), n, half_w, half_h);
  }
  DrawTitle(screen());
  SnapshotScreen(screen());
  PlayCue(Cue::kBonusFanfare);
}
