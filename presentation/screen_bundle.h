#pragma once
// What the drawing code draws on and from: the window's client area, the sprite sheet
// with its symbol column cut out, and the window's three off-screen images. Drawing takes this bundle and the game
// state, nothing else of the program.

#include "platform/bitmap.h"
#include "platform/controls.h"

struct Screen {
  plat::Bitmap& canvas;        // the window's client area
  const plat::Bitmap& sheet;   // the sprite sheet (empty once released: copies draw black)
  const plat::Bitmap& strip;   // the sheet's symbol column, cut out (see CutSymbolStrip)
  plat::TImage& plate;         // a notice plate put together before it reaches the window
  plat::TImage& under_notice;  // what the notice area showed before a notice went up
  plat::TImage& snapshot;      // the client area the window repaints from
};
