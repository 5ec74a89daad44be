#pragma once
// The screen snapshot from which the window repaints, the notice area's saved pixels,
// and the intro of the first paint.

#include "platform/geometry.h"

class Program;

// The window rectangle over the middle row of cells in which every notice is drawn.
inline constexpr plat::Rect kNoticeArea{104, 170, 296, 88};

void PlayIntro(Program& p);
void SnapshotScreen(Program& p);
void RestoreScreen(Program& p);
void SaveNoticeArea(Program& p);
void RestoreNoticeArea(Program& p);
