#include "app/program.h"

#include "app/version1.h"
#include "app/zandorik40.h"

Program::Program(plat::Backend& backend) : platform(backend), Application(backend) {
  // The game window is created first, so it becomes the main window; the reference is
  // stored before its creation handler runs, which reaches the window through it.
  Form1 = std::make_unique<TForm1>(*this);
  Application.MainForm = Form1.get();
  Application.RunCreationHandler([this] { Form1->FormCreate(); });
  AboutBox = std::make_unique<TAboutBox>(*this);
}

Program::~Program() = default;

void Program::Run() {
  Application.Run();
}

const plat::Bitmap& Program::SheetBitmap() const {
  static const plat::Bitmap empty;
  return Sheet ? *Sheet : empty;
}
