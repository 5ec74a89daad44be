// Placeholder until this subsystem is written.
#include "app/program.h"
#include "app/zandorik40.h"

void TForm1::gamestartClick() {}
void TForm1::gameendClick() {
  Close();
}
void TForm1::N2Click() {}
void TForm1::K2Click() {}
