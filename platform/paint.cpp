/*
 * Repaints one part of a form's canvas, background first and then the form's own handler.
 */
#include "platform/paint.h"

#include "platform/controls.h"
#include "platform/dispatcher.h"
#include "platform/raster.h"

namespace plat {

void PaintClientArea(Dispatcher& dispatcher, TForm& form, const Rect& area) {
  // An area wholly off the canvas never reaches OnPaint.
  const Rect part = Intersect(area, form.Canvas.Bounds());
  if (part.Empty()) return;
  form.Canvas.SetClip(part);
  FillRect(form.Canvas, part, form.Color);
  dispatcher.Run(form.OnPaint);
  form.Canvas.ClearClip();
}

}  // namespace plat
