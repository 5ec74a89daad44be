#pragma once
// The game's fonts on this system. The design names two Japanese families; the IPA
// Gothic fonts stand in for them (proportional for proportional, fixed for fixed), and
// sizes are character heights in pixels, as the design gives them.

#include <QFont>

#include "platform/controls.h"

namespace qtui {

// Maps the design's families onto the installed ones; call once, before any font is made.
void InstallFontSubstitutes();

// A font as a control's design describes it.
QFont ToQFont(const plat::TFont& font);

// The menu bar's font: the proportional Gothic at the size a menu of the era used.
QFont MenuFont();

// The design's proportional Gothic, for words the backend draws itself.
QFont ProportionalGothic();

}  // namespace qtui
