#include "app/zandorik40.h"

#include <exception>

#include "app/fonts.h"
#include "app/program.h"
#include "platform/bmp_reader.h"
#include "platform/caption.h"
#include "presentation/board.h"
#include "presentation/sheet_layout.h"
#include "rules/pay_lines.h"

namespace {
const char* kSheetFile = "slot20.bmp";
}  // namespace

const std::array<SheetWords, 2> kSheetWords{{
    {sheet::kSaveNoticeWords, ZANDORIK_CAPTION("Sheet", "セーブしています")},
    {sheet::kLoadNoticeWords, ZANDORIK_CAPTION("Sheet", "ロードしています")},
}};

TForm1::TForm1(Program& program)
    : plat::TForm(program.platform, nullptr, "Form1"),
      MainMenu1(this),
      game(this, "game", ZANDORIK_CAPTION("Form1", "ゲーム(&G)"), nullptr),
      gamestart(this, "gamestart", ZANDORIK_CAPTION("Form1", "ゲーム開始(&N)"), &game),
      gameload(this, "gameload", ZANDORIK_CAPTION("Form1", "ロード(&L)"), &game),
      gamesave(this, "gamesave", ZANDORIK_CAPTION("Form1", "セーブ(&S)"), &game),
      K1(this, "K1", ZANDORIK_CAPTION("Form1", "ヘルプ(&H)"), nullptr),
      gameend(this, "gameend", ZANDORIK_CAPTION("Form1", "ゲーム終了(&X)"), nullptr),
      N1(this, "N1", "-", nullptr),
      Timer_lamp(this, "Timer_lamp", program.Application.Events()),
      Timer_add(this, "Timer_add", program.Application.Events()),
      Timer_mess(this, "Timer_mess", program.Application.Events()),
      N2(this, "N2", ZANDORIK_CAPTION("Form1", "バージョン(&V)"), &K1),
      Timer_maxbet(this, "Timer_maxbet", program.Application.Events()),
      StopWatch1(this, program.platform),
      Image1(this, "Image1", {120, 8, 65, 49}),
      Image2(this, "Image2", {120, 64, 65, 49}),
      BitBtn1(this, "BitBtn1", window::kMaxBetButton),
      BitBtn2(this, "BitBtn2", window::kBetButton),
      BitBtn3(this, "BitBtn3", window::kStartButton),
      // Lined up beside their plates, not where the old design had them.
      Label1(this, "Label1", window::kScoreLabel),
      Label2(this, "Label2", window::kHiScoreLabel),
      PlayerWave1(this, program.platform),
      PlayerWave2(this, program.platform),
      PlayerWave3(this, program.platform),
      PlayerWave4(this, program.platform),
      PlayerWave5(this, program.platform),
      PlayerWave6(this, program.platform),
      PlayerWave7(this, program.platform),
      K2(this, "K2", ZANDORIK_CAPTION("Form1", "ZANDORIK99ﾍﾙﾌﾟ"), &K1),
      Image3(this, "Image3", {120, 120, 65, 49}),
      program_(program) {
  // The design's title; the real backend names the game under other languages.
  Caption = ZANDORIK_CAPTION("Form1", "Form1");
  BorderStyle = plat::TBorderStyle::bsToolWindow;
  Color = plat::kNavy;
  Font = plat::TFont{kProportionalFont, 11, plat::kBlack};
  Menu = &MainMenu1;
  SetClientSize(window::kDesignClientSize.x, window::kDesignClientSize.y);

  // The menu: the Game submenu, then Help. The items were created in declaration
  // order; here they take their places under their submenus.
  MainMenu1.Items = {&game, &K1};
  game.Add(&N1);
  game.Add(&gameend);
  // End game closes as the close box does, also while a spin runs.
  CloseCommand = &gameend;

  StopWatch1.Name = "StopWatch1";
  Label1.Caption = "SCORE";
  Label2.Caption = "HI-SCORE";
  for (plat::TLabel* label : {&Label1, &Label2}) {
    label->Font = plat::TFont{kFixedPitchFont, 16, plat::kWhite};
  }
  BitBtn1.Caption = "MAXBET";
  BitBtn2.Caption = "\u3000BET\u3000\u3000";
  BitBtn3.Caption = "START\u3000";
  int tab = 0;
  for (plat::TBitBtn* button : {&BitBtn1, &BitBtn2, &BitBtn3}) {
    button->Font = plat::TFont{kProportionalFont, 16, plat::kBlack};
    button->TabOrder = tab++;
    button->Visible = false;
  }
  // Better than before: letter keys press the buttons wherever the focus is, and the
  // keyboard goes to START until the player puts it on another button.
  BitBtn1.ShortcutKey = 'M';
  BitBtn2.ShortcutKey = 'B';
  BitBtn3.ShortcutKey = 'S';
  FocusFallback = &BitBtn3;
  // Better than before: F1 opens the help from anywhere in the window.
  K2.FunctionKey = 1;
  ConfigureCuePlayers(CuePlayers());

  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
  gamestart.OnClick = [this] { gamestartClick(); };
  gameload.OnClick = [this] { gameloadClick(); };
  gamesave.OnClick = [this] { gamesaveClick(); };
  gameend.OnClick = [this] { gameendClick(); };
  N2.OnClick = [this] { N2Click(); };
  K2.OnClick = [this] { K2Click(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  BitBtn2.OnClick = [this] { BitBtn2Click(); };
  BitBtn3.OnClick = [this] { BitBtn3Click(); };
  Timer_lamp.OnTimer = [this] { Timer_lampTimer(); };
  Timer_add.OnTimer = [this] { Timer_addTimer(); };
  Timer_mess.OnTimer = [this] { Timer_messTimer(); };
  Timer_maxbet.OnTimer = [this] { Timer_maxbetTimer(); };
  TellControls();
}

void TForm1::FormCreate() {
  GameState& s = program_.State;
  // Better than the old way: Load and Save are offered only once a game is in progress,
  // even when the sheet below fails; a Save before any New game could only overwrite the
  // score file with 0 credits and a hi-score of 0.
  gameload.Enabled = false;
  gamesave.Enabled = false;
  // The sheet comes first: when it cannot be loaded, the window keeps the rest of its
  // design (client 593 x 371, labels shown) and the error goes on to the error box.
  std::exception_ptr sheet_error;
  try {
    program_.Sheet = std::make_unique<plat::Bitmap>();
    *program_.Sheet = plat::LoadBmpFile(program_.platform.ResolvePath(kSheetFile), kSheetFile);
    // Better than the design's plates under every language: the backend may write their
    // words in the player's language (the headless backend leaves the sheet as it is).
    for (const SheetWords& w : kSheetWords) {
      program_.platform.WordsInPicture(*program_.Sheet, w.band, sheet::kNoticeMaskOffset, "Sheet",
                                       w.words);
    }
    program_.SymbolStrip = CutSymbolStrip(*program_.Sheet);
  } catch (...) {
    sheet_error = std::current_exception();
  }
  if (!sheet_error) {
    SetOuterSize(window::kOuterSizeAtStart.x, window::kOuterSizeAtStart.y);
    Label1.Visible = false;
    Label2.Visible = false;
  }
  // Better than the old way: the game's start values are set even after a sheet error,
  // so a game there (on a black board) keeps the hi-score, pays as the rules say, and
  // no Save of it can lower the stored hi-score (it used to start from a hi-score of 0
  // and an empty pay table).
  s.FirstPaintDone = 0;
  s.NoticeShown = 0;
  s.HiScore = 1000;
  s.CellStopFrame = {60, 160, 80, 240, 320, 280, 100, 200, 120};
  s.PayTable = kPayTable;
  for (int i = 0; i < kCellCount; ++i)
    s.CellStripY[i] = (program_.Random.Random(kSymbolCount) + 1) * sheet::kSymbolSize;
  if (sheet_error) std::rethrow_exception(sheet_error);
}

void TForm1::FormClose() {
  program_.Sheet.reset();
  program_.SymbolStrip = plat::Bitmap();
}

Screen TForm1::screen() {
  return Screen{Canvas, program_.SheetBitmap(), program_.SymbolStrip, Image1, Image2, Image3};
}

void TForm1::PlayCue(Cue cue) {
  ::PlayCue(CuePlayers(), cue);
}

void TForm1::SetPlayButtonsEnabled(bool enabled) {
  BitBtn1.Enabled = enabled;
  BitBtn2.Enabled = enabled;
  BitBtn3.Enabled = enabled;
}
