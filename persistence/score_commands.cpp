// Placeholder until this subsystem is written.
#include "app/program.h"
#include "app/zandorik40.h"

void TForm1::gamesaveClick() {}
void TForm1::gameloadClick() {}
