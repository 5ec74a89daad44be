// Placeholder until this subsystem is written.
#include "presentation/notices.h"
#include "app/program.h"
#include "app/zandorik40.h"

void ComposeNotice(Program&, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t) {}
void ShowNotice(Program&, std::int32_t) {}
void StartNoticeTimer(Program&) {}
void StopNoticeTimer(Program&) {}
void TForm1::Timer_messTimer() {}
