// Placeholder until this subsystem is written.
#include "persistence/score_file.h"
#include "app/program.h"

void SaveScores(Program&) {}
void LoadScores(Program&) {}
