#include "platform/qt/design_texts.h"

#include <QCoreApplication>
#include <array>
#include <optional>

#include "platform/errors.h"
#include "platform/start_problem_messages.h"
#include "platform/untyped_file.h"

namespace qtui {

namespace {

// The game's captions, listed here for lupdate to find (the game's code names no Qt);
// the game's own code holds the same texts and is where they come from at run time.
// A caption the game changes must change here too: the language test then shows it
// untranslated. The ideographic spaces (U+3000) are written as the character itself.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("Form1", "ゲーム(&G)"),
    QT_TRANSLATE_NOOP("Form1", "ゲーム開始(&N)"),
    QT_TRANSLATE_NOOP("Form1", "ロード(&L)"),
    QT_TRANSLATE_NOOP("Form1", "セーブ(&S)"),
    QT_TRANSLATE_NOOP("Form1", "ゲーム終了(&X)"),
    QT_TRANSLATE_NOOP("Form1", "ヘルプ(&H)"),
    QT_TRANSLATE_NOOP("Form1", "バージョン(&V)"),
    QT_TRANSLATE_NOOP("Form1", "ZANDORIK99ﾍﾙﾌﾟ"),
    QT_TRANSLATE_NOOP("AboutBox", "ﾊﾞｰｼﾞｮﾝ情報"),
    QT_TRANSLATE_NOOP("AboutBox", "ＺＡＮＤＯＲＩＫ　’９９"),
    QT_TRANSLATE_NOOP("AboutBox", "Verｓｉｏｎ　1.0"),
    QT_TRANSLATE_NOOP("AboutBox", "1999年12月 ZANDORIK制作室"),
    QT_TRANSLATE_NOOP("HelpWindow", "ZANDORIK ヘルプ"),
};

constexpr const char* kErrorContext = "ErrorBox";

// A message the platform raises word for word, and the same text for lupdate.
struct ExactMessage {
  std::string (*platform_text)();
  const char* source;
};

// Only the score file goes through the untyped file, and only the sprite sheet is a
// picture: the translations name them (the messages themselves name no file).
const std::array<ExactMessage, 12> kExactMessages{{
    {[] { return plat::IoErrorMessage(2); },
     //: I/O code 2. Only the score file pts.dat raises the file errors.
     QT_TRANSLATE_NOOP("ErrorBox", "ﾌｧｲﾙが見つかりません")},
    {[] { return plat::IoErrorMessage(3); },  //: I/O code 3, an invalid path.
     QT_TRANSLATE_NOOP("ErrorBox", "不正なﾌｧｲﾙ名です")},
    {[] { return plat::IoErrorMessage(4); },  //: I/O code 4.
     QT_TRANSLATE_NOOP("ErrorBox", "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます")},
    {[] { return plat::IoErrorMessage(5); },  //: I/O code 5, also a folder or a pipe in its place.
     QT_TRANSLATE_NOOP("ErrorBox", "ﾌｧｲﾙへのｱｸｾｽが拒否されました")},
    {[] { return plat::IoErrorMessage(100); },  //: I/O code 100: a file shorter than two bytes.
     QT_TRANSLATE_NOOP("ErrorBox", "ﾌｧｲﾙの末尾以降を読み込みました")},
    {[] { return plat::IoErrorMessage(101); },  //: I/O code 101.
     QT_TRANSLATE_NOOP("ErrorBox", "ﾃﾞｨｽｸがいっぱいです")},
    {[] { return plat::IoErrorMessage(106); },  //: I/O code 106 (the game never raises it).
     QT_TRANSLATE_NOOP("ErrorBox", "入力値が数値ではありません")},
    {[] { return plat::IoErrorMessage(31); },  //: I/O code 31: the system reported an I/O error.
     QT_TRANSLATE_NOOP("ErrorBox", "I/O ｴﾗｰ (31)")},
    {[] { return plat::IoErrorMessage(32); },  //: I/O code 32: locked by another copy of the game.
     QT_TRANSLATE_NOOP("ErrorBox", "I/O ｴﾗｰ (32)")},
    {[] { return std::string(plat::kInvalidGraphicMessage); },
     //: The sprite sheet slot20.bmp is the only picture the game loads.
     QT_TRANSLATE_NOOP("ErrorBox", "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です")},
    {[] { return std::string(plat::kStreamReadMessage); },  //: The sprite sheet is cut short.
     QT_TRANSLATE_NOOP("ErrorBox", "ｽﾄﾘｰﾑからの読み込みｴﾗｰ")},
    {[] { return plat::NoHomeFolderMessage(); },
     //: At the start: HOME is not set, so the game plays in its installed data folder
     //: (Save then may not work).
     QT_TRANSLATE_NOOP("ErrorBox", "ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます")},
}};

// A message with one argument: the platform's text is its template with the argument in
// place of `marker`; the translation has %1 there.
struct TemplateMessage {
  std::string (*platform_text)(const std::string& argument);
  const char* marker;
  bool numeric;
  const char* source;
};

const std::array<TemplateMessage, 4> kTemplates{{
    {[](const std::string& name) { return plat::EFOpenError(name).Message(); }, "\x01", false,
     //: %1 is the file's name (the sprite sheet, slot20.bmp).
     QT_TRANSLATE_NOOP("ErrorBox", "ﾌｧｲﾙ %1 は開けません")},
    {[](const std::string& code) { return plat::IoErrorMessage(std::stoi(code)); }, "987654321",
     true,
     //: %1 is the I/O code of a failed step on the score file pts.dat.
     QT_TRANSLATE_NOOP("ErrorBox", "I/O ｴﾗｰ (%1)")},
    {[](const std::string& folder) { return plat::GameFolderNotMadeMessage(folder); }, "\x01",
     false,
     //: At the start: %1 is the player's game folder (~/.local/share/zandorik), which
     //: could not be made; the game plays in its installed data folder.
     QT_TRANSLATE_NOOP("ErrorBox", "ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます")},
    {[](const std::string& folder) { return plat::NoFilesInGameFolderMessage(folder); }, "\x01",
     false,
     //: At the start: %1 is the player's game folder, in which the game's files could not
     //: be made; the game plays in its installed data folder.
     QT_TRANSLATE_NOOP("ErrorBox", "ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます")},
}};

// The argument of `message`, if it is `pattern` with something in place of `marker`.
std::optional<std::string> ArgumentOf(const std::string& message, const std::string& pattern,
                                      const std::string& marker) {
  const auto at = pattern.find(marker);
  if (at == std::string::npos) return std::nullopt;
  const std::string before = pattern.substr(0, at);
  const std::string after = pattern.substr(at + marker.size());
  if (message.size() <= before.size() + after.size() || message.rfind(before, 0) != 0 ||
      message.compare(message.size() - after.size(), after.size(), after) != 0) {
    return std::nullopt;
  }
  return message.substr(before.size(), message.size() - before.size() - after.size());
}

QString TranslatedMessage(const std::string& message) {
  for (const ExactMessage& m : kExactMessages) {
    if (message == m.platform_text()) return QCoreApplication::translate(kErrorContext, m.source);
  }
  for (const TemplateMessage& t : kTemplates) {
    const auto argument = ArgumentOf(message, t.platform_text(t.marker), t.marker);
    if (!argument) continue;
    if (t.numeric && argument->find_first_not_of("-0123456789") != std::string::npos) continue;
    return QCoreApplication::translate(kErrorContext, t.source)
        .arg(QString::fromStdString(*argument));
  }
  return QString::fromStdString(message);
}

}  // namespace

QString ShownCaption(const std::string& form_name, const std::string& caption) {
  return QCoreApplication::translate(form_name.c_str(), caption.c_str());
}

QString ShownErrorText(const std::string& text) {
  // The box's final period stays the box's: the translation is of the message alone.
  if (text.empty() || text.back() != '.') return TranslatedMessage(text);
  return TranslatedMessage(text.substr(0, text.size() - 1)) + QLatin1Char('.');
}

QString ShownHelpTitle(const QString& title) {
  const QByteArray source = title.toUtf8();
  return QCoreApplication::translate("HelpWindow", source.constData());
}

}  // namespace qtui
