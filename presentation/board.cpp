// Placeholder until this subsystem is written.
#include "presentation/board.h"
#include "app/program.h"
#include "app/zandorik40.h"

void SetupBoard(Program&) {}
void DrawCells(Program&) {}
void DrawScores(Program&) {}
void DrawLamp(Program&, std::int32_t, std::int32_t) {}
void DrawLamps(Program&, std::int32_t, std::int32_t) {}
void DrawLineMarker(Program&, std::int32_t, std::int32_t) {}
void TForm1::Timer_lampTimer() {}
