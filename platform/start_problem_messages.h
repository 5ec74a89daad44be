#pragma once
// What the error box says at the start when the launcher could not make the player's game
// folder or the files in it, and the game plays from the installed data instead. The game
// builds the message (app/start_problem.cpp) and the window's translations recognise it
// (platform/qt/design_texts.cpp): one wording for both. The folder's path comes as the
// launcher had it, any bytes.

#include <string>

namespace plat {

// The second sentence of each: on what the game plays.
inline constexpr const char* kPlayingFromInstalledData = ". ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます";

inline std::string NoHomeFolderMessage() {
  return std::string("ﾎｰﾑﾌｫﾙﾀﾞが設定されていません") + kPlayingFromInstalledData;
}

inline std::string GameFolderNotMadeMessage(const std::string& folder) {
  return "ｹﾞｰﾑﾌｫﾙﾀﾞ " + folder + " を作れません" + kPlayingFromInstalledData;
}

inline std::string NoFilesInGameFolderMessage(const std::string& folder) {
  return "ｹﾞｰﾑﾌｫﾙﾀﾞ " + folder + " にﾌｧｲﾙを作れません" + kPlayingFromInstalledData;
}

}  // namespace plat
