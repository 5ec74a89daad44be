#pragma once
// A paint of part of a form's client area, the same on both backends: the part is
// filled with the window colour, the game's paint handler runs with its drawing kept
// inside the part, and the controls show above the surface afterwards.

#include "platform/geometry.h"

namespace plat {

class Dispatcher;
class TForm;

void PaintClientArea(Dispatcher& dispatcher, TForm& form, const Rect& area);

}  // namespace plat
