// Every message the game shows in its error box, one row each: its identifier, how many
// arguments it carries, and its text in the design's Japanese, which is what the
// exception's what() gives and the source the real backend translates from. %1, %2 ...
// are the arguments; a row may carry an argument its Japanese does not show (the design
// named no file), for the translations to use. Each argument's meaning is in the comment
// above the row, which reaches the translators.
//
// A new message is a new row here (then `cmake --build build --target
// update_translations` and its translation in every .ts file; the language tests fail
// until every language has it). The text is marked for lupdate by ZANDORIK_MESSAGE_TEXT
// (read by lupdate as QT_TRANSLATE_NOOP3; its third argument, the row's identifier, tells
// apart rows that share their Japanese).
//
// No include guard: each includer defines ZANDORIK_MESSAGE(id, arguments, text) first.

// --- Files (the I/O codes of untyped_file.h; %1 is always the file the caller named,
// --- %2 the code) ---------------------------------------------------------------------

//: I/O code 2: %1 (the score file) does not exist.
ZANDORIK_MESSAGE(kFileNotFound, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ﾌｧｲﾙが見つかりません", "kFileNotFound"))
//: I/O code 3: the path of %1 is not valid (too long, or a file where a folder should be).
ZANDORIK_MESSAGE(kInvalidFileName, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "不正なﾌｧｲﾙ名です", "kInvalidFileName"))
//: I/O code 4: the system allows no more open files, so %1 could not be opened.
ZANDORIK_MESSAGE(kTooManyOpenFiles, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます",
                                       "kTooManyOpenFiles"))
//: I/O code 5: %1 may not be read or written (its permissions, a read-only disk, or a
//: folder or pipe in its place).
ZANDORIK_MESSAGE(kAccessDenied, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ﾌｧｲﾙへのｱｸｾｽが拒否されました", "kAccessDenied"))
//: I/O code 100: %1 is shorter than the game needs (the score file has fewer than two
//: bytes).
ZANDORIK_MESSAGE(kReadPastEnd, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ﾌｧｲﾙの末尾以降を読み込みました",
                                       "kReadPastEnd"))
//: I/O code 101: the disk is full, so %1 could not be written.
ZANDORIK_MESSAGE(kDiskFull, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ﾃﾞｨｽｸがいっぱいです", "kDiskFull"))
//: I/O code 106: a number was expected in %1 (the game never raises it).
ZANDORIK_MESSAGE(kNotANumber, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "入力値が数値ではありません", "kNotANumber"))
//: I/O code 31: the system reported a failure on %1; %2 is the code (31).
ZANDORIK_MESSAGE(kSystemFailure, 2,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "I/O ｴﾗｰ (%2)", "kSystemFailure"))
//: I/O code 32: another copy of the game has %1 open (it is locked); %2 is the code (32).
ZANDORIK_MESSAGE(kFileInUse, 2, ZANDORIK_MESSAGE_TEXT("ErrorBox", "I/O ｴﾗｰ (%2)", "kFileInUse"))
//: Any other I/O code %2 on %1 (103: the file was not open).
ZANDORIK_MESSAGE(kIoError, 2, ZANDORIK_MESSAGE_TEXT("ErrorBox", "I/O ｴﾗｰ (%2)", "kIoError"))

// --- The sprite sheet (%1 is the picture's file, slot20.bmp) -----------------------------

//: %1 cannot be opened: it is missing, unreadable or not a file.
ZANDORIK_MESSAGE(kFileCannotOpen, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ﾌｧｲﾙ %1 は開けません", "kFileCannotOpen"))
//: %1 is not a bitmap picture the game can read.
ZANDORIK_MESSAGE(kInvalidBitmap, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です", "kInvalidBitmap"))
//: The picture %1 ends before all of it was read (the file is cut short).
ZANDORIK_MESSAGE(kStreamRead, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox", "ｽﾄﾘｰﾑからの読み込みｴﾗｰ", "kStreamRead"))

// --- At the start, from the launcher: the game plays from its installed data folder, so
// --- Save may not work ----------------------------------------------------------------

//: HOME is not set, so the player has no game folder.
ZANDORIK_MESSAGE(kNoHomeFolder, 0,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox",
                                       "ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます",
                                       "kNoHomeFolder"))
//: %1 is the player's game folder (~/.local/share/zandorik), which could not be made.
ZANDORIK_MESSAGE(kGameFolderNotMade, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox",
                                       "ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます",
                                       "kGameFolderNotMade"))
//: %1 is the player's game folder, in which the game's files could not be made.
ZANDORIK_MESSAGE(kNoFilesInGameFolder, 1,
                 ZANDORIK_MESSAGE_TEXT("ErrorBox",
                                       "ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます",
                                       "kNoFilesInGameFolder"))

// --- Anything else ---------------------------------------------------------------------

//: A failure that is not the game's own (%1 is the system's text, shown as it is). Leave
//: the translation as %1.
ZANDORIK_MESSAGE(kPlainText, 1, ZANDORIK_MESSAGE_TEXT("ErrorBox", "%1", "kPlainText"))
