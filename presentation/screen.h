#pragma once
// The screen snapshot from which the window repaints, the notice area's saved pixels,
// and the intro of the first paint.

#include "platform/geometry.h"
#include "presentation/sheet_layout.h"

class Program;

// The window rectangle over the middle row of cells in which every notice is drawn.
inline constexpr plat::Rect kNoticeArea = window::kNoticeArea;

// The zoom of the symbol strip up to the whole client area, then the title; the picture
// it leaves is the first snapshot. Ends when the fanfare has played.
void PlayIntro(Program& p);
// The client area, 620 x 430 from (0, 0), into Image3, and back onto the window.
void SnapshotScreen(Program& p);
void RestoreScreen(Program& p);
// The notice area into Image2, and back onto the window.
void SaveNoticeArea(Program& p);
void RestoreNoticeArea(Program& p);
