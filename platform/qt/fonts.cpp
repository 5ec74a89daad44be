#include "platform/qt/fonts.h"

namespace qtui {

namespace {
const char* const kProportionalGothic = "ＭＳ Ｐゴシック";
const char* const kFixedGothic = "ＭＳ ゴシック";
constexpr int kMenuCharacterHeight = 12;
}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitution(QString::fromUtf8(kProportionalGothic), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QString::fromUtf8(kFixedGothic), QStringLiteral("IPAGothic"));
}

QFont ToQFont(const plat::TFont& font) {
  QFont f(QString::fromStdString(font.Name));
  // A character height, not a point size: the design was laid out in pixels.
  f.setPixelSize(font.Height > 0 ? font.Height : 1);
  return f;
}

QFont MenuFont() {
  return ToQFont(plat::TFont{kProportionalGothic, kMenuCharacterHeight, plat::kBlack});
}

QFont ProportionalGothic() {
  return QFont(QString::fromUtf8(kProportionalGothic));
}

}  // namespace qtui
