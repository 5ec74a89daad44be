// Placeholder until this subsystem is written.
#include "rules/betting.h"
#include "app/program.h"
#include "app/zandorik40.h"

void TakeBet(Program&) {}
void ClearBet(Program&) {}
void TForm1::BitBtn1Click() {}
void TForm1::BitBtn2Click() {}
void TForm1::Timer_maxbetTimer() {}
