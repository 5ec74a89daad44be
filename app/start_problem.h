#pragma once
// What the launcher could not do for the player (packaging/zandorik-launcher.sh.in). When
// it cannot make the player's game folder or the files in it, it starts the game in the
// installed data folder instead and tells the program why, in one line: a word and the
// game folder's path ("home", "folder /home/ann/.local/share/zandorik", "files ...").
// The program shows it in the error box before its window opens, so a player who started
// the game from the desktop's menu learns why Save may not work and where the folder is.

#include <optional>
#include <string>

#include "platform/messages.h"

class Program;

// The error box's message for what the launcher told (its identifier and the folder, as
// the launcher had it, any bytes); nothing for a line it does not know.
std::optional<plat::Message> StartProblemMessage(const std::string& told);

// Shows that message in the error box; nothing for a line it does not know.
void ShowStartProblem(Program& program, const std::string& told);
