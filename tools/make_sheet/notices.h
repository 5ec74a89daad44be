#pragma once
// The masked pictures: the notices shown over the board's middle row, the save and load
// plates, and the title of the intro.

#include "tools/make_sheet/paint_kit.h"

namespace art {

// 290 x 48 each, designed for the 296 x 88 notice area they are stretched to.
MaskedArt MakeGameOverNotice();
MaskedArt MakeBonusNotice();
MaskedArt MakeBigWinNotice();
// 148 x 48 each, shown stretched to twice their width (296 x 88).
MaskedArt MakeSaveNotice();
MaskedArt MakeLoadNotice();
// 580 x 96, shown as it is over the intro's giant seven.
MaskedArt MakeTitle();

}  // namespace art
