/*
 * Does the bookkeeping behind controls, menus and forms, and leaves the window itself to the
 * backend. Controls register with their form as they are constructed, and the button lookups scan
 * that list. Both size setters end in ResizeClient, which rebuilds the canvas and reports the
 * change to the backend.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cctype>

#include "platform/backend.h"
#include "platform/raster.h"

namespace plat {

TControl::TControl(TForm* owner, std::string name, Rect bounds)
    : TComponent(owner), Bounds(bounds), form_(owner) {
  Name = std::move(name);
  if (owner) {
    // The font is copied, so changing the form's font later does not reach controls that already
    // exist.
    Font = owner->Font;
    owner->AddControl(this);
  }
}

TImage::TImage(TForm* owner, std::string name, Rect bounds)
    : TControl(owner, std::move(name), bounds) {
  Visible = false;
}

TMenuItem::TMenuItem(TComponent* owner, std::string name, std::string caption, TMenuItem* parent)
    : TComponent(owner), Caption(std::move(caption)), parent_(parent) {
  Name = std::move(name);
  if (parent_) parent_->items_.push_back(this);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  // Detaching first keeps an item in one list only; within the same parent, the index then counts
  // positions after the removal.
  if (item->parent_) {
    auto& siblings = item->parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
  }
  // When the item was already here, Add passes the old size, say 3, while the list now holds 2;
  // the clamp turns that into the end.
  index = std::clamp(index, 0, static_cast<int>(items_.size()));
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

TForm::TForm(Backend& backend, TComponent* owner, std::string name)
    : TComponent(owner), backend_(backend) {
  Name = std::move(name);
}

TForm::~TForm() {
  backend_.FormDestroyed(*this);
}

void TForm::SetOuterSize(int width, int height) {
  const FrameExtents frame = backend_.Frame(*this);
  // Stored before ResizeClient, whose backend calls may read the outer size.
  width_ = width;
  height_ = height;
  ResizeClient(width - frame.horizontal, height - frame.vertical);
}

void TForm::SetClientSize(int width, int height) {
  const FrameExtents frame = backend_.Frame(*this);
  width_ = width + frame.horizontal;
  height_ = height + frame.vertical;
  ResizeClient(width, height);
}

void TForm::ResizeClient(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const int old_w = Canvas.Width();
  const int old_h = Canvas.Height();
  if (width == old_w && height == old_h) return;
  Bitmap resized(width, height, Color);
  BitBlt(resized, 0, 0, std::min(old_w, width), std::min(old_h, height), Canvas, 0, 0,
         RasterOp::SRCCOPY);
  Canvas = std::move(resized);
  Canvas.MarkChanged(Canvas.Bounds());
  // What the window gained must be painted; the part that stayed keeps its pixels.
  if (width > old_w) backend_.Invalidate(*this, Rect{old_w, 0, width - old_w, height});
  // Both strips cover the new corner: growing from 100x80 to 120x90 invalidates 20x90 at x = 100
  // and 120x10 at y = 80.
  if (height > old_h) backend_.Invalidate(*this, Rect{0, old_h, width, height - old_h});
  backend_.FormResized(*this);
}

TBitBtn* TForm::FocusedButton() const {
  // The player's choice first; the fallback only while that one cannot be used.
  for (TBitBtn* button : {ActiveControl, FocusFallback}) {
    if (button && button->Usable()) return button;
  }
  return nullptr;
}

TBitBtn* TForm::ButtonForKey(char letter) const {
  const int wanted = std::toupper(static_cast<unsigned char>(letter));
  // Rejecting non-letters also keeps a 0 from matching the buttons that have no ShortcutKey.
  if (wanted < 'A' || wanted > 'Z') return nullptr;
  for (TControl* control : controls_) {
    auto* button = dynamic_cast<TBitBtn*>(control);
    if (button && std::toupper(static_cast<unsigned char>(button->ShortcutKey)) == wanted)
      return button;
  }
  return nullptr;
}

std::vector<TBitBtn*> TForm::ButtonsInTabOrder() const {
  std::vector<TBitBtn*> buttons;
  for (TControl* control : controls_) {
    if (auto* button = dynamic_cast<TBitBtn*>(control)) buttons.push_back(button);
  }
  // The sort must be stable: TabOrder defaults to 0, and a plain sort could shuffle buttons that
  // tie.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const TBitBtn* a, const TBitBtn* b) { return a->TabOrder < b->TabOrder; });
  return buttons;
}

void TForm::Repaint() {
  backend_.RepaintNow(*this);
}

void TForm::Close() {
  backend_.CloseForm(*this);
}

}  // namespace plat
