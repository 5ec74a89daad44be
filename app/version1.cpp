#include "app/version1.h"

#include "app/fonts.h"
#include "app/program.h"
#include "platform/caption.h"

TAboutBox::TAboutBox(Program& program)
    : plat::TForm(program.platform, nullptr, "AboutBox"),
      Panel1(this, "Panel1", {8, 8, 277, 158}),
      ProductName(this, "ProductName", {8 + 22, 8 + 32, 219, 24}),
      Version(this, "Version", {8 + 94, 8 + 71, 72, 13}),
      Copyright(this, "Copyright", {8 + 32, 8 + 102, 186, 13}),
      OKButton(this, "OKButton", {118, 175, 64, 33}) {
  Caption = ZANDORIK_CAPTION("AboutBox", "ﾊﾞｰｼﾞｮﾝ情報");
  BorderStyle = plat::TBorderStyle::bsDialog;
  Color = 0xC0C0C0;  // the dialog face colour
  Font = plat::TFont{kProportionalFont, 12, plat::kBlack};
  SetClientSize(294, 214);
  // The labels sit in the panel; their bounds here are in the dialog's client area.
  ProductName.Caption = ZANDORIK_CAPTION("AboutBox", "ＺＡＮＤＯＲＩＫ　’９９");
  ProductName.Font = plat::TFont{kProportionalFont, 24, plat::kBlack};
  Version.Caption = ZANDORIK_CAPTION("AboutBox", "Verｓｉｏｎ　1.0");
  Version.Font = plat::TFont{kProportionalFont, 13, plat::kBlack};
  // Our own release date and notice, short enough for the label's 186 pixels.
  Copyright.Caption = ZANDORIK_CAPTION("AboutBox", "1999年12月 ZANDORIK制作室");
  Copyright.Font = plat::TFont{kProportionalFont, 13, plat::kBlack};
  OKButton.Caption = "OK";
  OKButton.Default = true;
  OKButton.Font = Font;
  // OK closes the dialog with the result OK; the backend's modal loop ends with it.
  OKButton.OnClick = [this] { Visible = false; };
}
