#pragma once
// The screen snapshot from which the window repaints, the notice area's saved pixels,
// and the pictures of the intro of the first paint.

#include "presentation/screen_bundle.h"

// The intro's frames: step kIntroSteps (nothing yet) down to 0 (the whole client area).
inline constexpr int kIntroSteps = 28;

// One frame of the intro: the symbol strip zoomed from the centre of a client area of
// (2 half_width) x (2 half_height) pixels, its view slid up 8 rows a step, so the
// symbols roll down through the picture and it ends on the copy of symbol 7. An odd
// client size leaves its last column or row in the background.
void DrawIntroFrame(const Screen& screen, int step, int half_width, int half_height);
// The title, masked onto what the intro left.
void DrawTitle(const Screen& screen);
// The client area, 620 x 430 from (0, 0), into the snapshot, and back onto the window.
void SnapshotScreen(const Screen& screen);
void RestoreScreen(const Screen& screen);
// The notice area into its saved pixels, and back onto the window.
void SaveNoticeArea(const Screen& screen);
void RestoreNoticeArea(const Screen& screen);
