#pragma once
// TAboutBox: the version dialog, created hidden at start-up and shown modally by the
// Version command.

#include "platform/controls.h"

class Program;

class TAboutBox : public plat::TForm {
 public:
  explicit TAboutBox(Program& program);

  plat::TPanel Panel1;
  plat::TLabel ProductName;
  plat::TLabel Version;
  plat::TLabel Copyright;  // the third label: release date and notice
  plat::TBitBtn OKButton;
};
