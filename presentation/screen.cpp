// Placeholder until this subsystem is written.
#include "presentation/screen.h"
#include "app/program.h"
#include "app/zandorik40.h"

void PlayIntro(Program&) {}
void SnapshotScreen(Program&) {}
void RestoreScreen(Program&) {}
void SaveNoticeArea(Program&) {}
void RestoreNoticeArea(Program&) {}
void TForm1::FormPaint() {}
