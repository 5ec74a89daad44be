<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>ＺＡＮＤＯＲＩＫ&#x3000;’９９</source>
        <translation>ZANDORIK ’99</translation>
    </message>
    <message>
        <source>Verｓｉｏｎ&#x3000;1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>1999年12月 ZANDORIK制作室</source>
        <translation>December 1999, ZANDORIK Studio</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <extracomment>I/O code 2. Only the score file pts.dat raises the file errors.</extracomment>
        <translation>The score file pts.dat was not found</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <extracomment>I/O code 3, an invalid path.</extracomment>
        <translation>The path of the score file pts.dat is not valid</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <extracomment>I/O code 4.</extracomment>
        <translation>Too many files are open to open the score file pts.dat</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <extracomment>I/O code 5, also a folder or a pipe in its place.</extracomment>
        <translation>Access to the score file pts.dat was denied</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの末尾以降を読み込みました</source>
        <extracomment>I/O code 100: a file shorter than two bytes.</extracomment>
        <translation>The score file pts.dat is too short: reading went past its end</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸがいっぱいです</source>
        <extracomment>I/O code 101.</extracomment>
        <translation>The disk is full: the score file pts.dat could not be written</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <extracomment>I/O code 106 (the game never raises it).</extracomment>
        <translation>A value read from the score file pts.dat is not a number</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (31)</source>
        <extracomment>I/O code 31: the system reported an I/O error.</extracomment>
        <translation>The score file pts.dat could not be read or written (I/O error 31)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (32)</source>
        <extracomment>I/O code 32: locked by another copy of the game.</extracomment>
        <translation>The score file pts.dat is in use by another copy of the game (I/O error 32)</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <extracomment>The sprite sheet slot20.bmp is the only picture the game loads.</extracomment>
        <translation>The picture file slot20.bmp is not a valid bitmap</translation>
    </message>
    <message>
        <source>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</source>
        <extracomment>The sprite sheet is cut short.</extracomment>
        <translation>The picture file slot20.bmp is cut short</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <extracomment>%1 is the file&apos;s name (the sprite sheet, slot20.bmp).</extracomment>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <extracomment>%1 is the I/O code of a failed step on the score file pts.dat.</extracomment>
        <translation>I/O error %1 on the score file pts.dat</translation>
    </message>
    <message>
        <source>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: HOME is not set, so the game plays in its installed data folder (Save then may not work).</extracomment>
        <translation>No home folder is set. Playing from the installed data</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: %1 is the player&apos;s game folder (~/.local/share/zandorik), which could not be made; the game plays in its installed data folder.</extracomment>
        <translation>The game folder %1 cannot be made. Playing from the installed data</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: %1 is the player&apos;s game folder, in which the game&apos;s files could not be made; the game plays in its installed data folder.</extracomment>
        <translation>Files cannot be made in the game folder %1. Playing from the installed data</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ゲーム開始(&amp;N)</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ゲーム終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>ZANDORIK99ﾍﾙﾌﾟ</source>
        <translation>ZANDORIK99 Help</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>cherry</source>
        <translation>cherry</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>lemon</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>watermelon</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>plum</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>bell</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>top row</source>
        <translation>top row</translation>
    </message>
    <message>
        <source>middle row</source>
        <translation>middle row</translation>
    </message>
    <message>
        <source>bottom row</source>
        <translation>bottom row</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Bets line after line until eight lines are bet or the credits run out</source>
        <translation>Bets line after line until eight lines are bet or the credits run out</translation>
    </message>
    <message>
        <source>Bets one more pay line for one credit</source>
        <translation>Bets one more pay line for one credit</translation>
    </message>
    <message>
        <source>Spins the reels on the lines bet</source>
        <translation>Spins the reels on the lines bet</translation>
    </message>
    <message>
        <source>Your credits</source>
        <translation>Your credits</translation>
    </message>
    <message>
        <source>The highest credit count reached</source>
        <translation>The highest credit count reached</translation>
    </message>
    <message>
        <source>BONUS GAME</source>
        <translation>BONUS GAME</translation>
    </message>
    <message>
        <source>BIG WIN</source>
        <translation>BIG WIN</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Saving the score</source>
        <translation>Saving the score</translation>
    </message>
    <message>
        <source>Loading the score</source>
        <translation>Loading the score</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>No win.</translation>
    </message>
    <message>
        <source>1 line won, %1 credits.</source>
        <translation>1 line won, %1 credits.</translation>
    </message>
    <message>
        <source>%1 lines won, %2 credits.</source>
        <translation>%1 lines won, %2 credits.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column (&quot;top row, left&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>The nine symbols, in three rows of three</source>
        <translation>The nine symbols, in three rows of three</translation>
    </message>
    <message>
        <source>Lines bet: %1</source>
        <translation>Lines bet: %1</translation>
    </message>
    <message>
        <source>The pay lines bet for the next spin, lines 1 up to this number</source>
        <translation>The pay lines bet for the next spin, lines 1 up to this number</translation>
    </message>
    <message>
        <source>Lines won: %1</source>
        <translation>Lines won: %1</translation>
    </message>
    <message>
        <source>Lines won: none</source>
        <translation>Lines won: none</translation>
    </message>
    <message>
        <source>The pay lines the last spin won</source>
        <translation>The pay lines the last spin won</translation>
    </message>
    <message>
        <source>The game&apos;s messages</source>
        <translation>The game&apos;s messages</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>SCORE %1</source>
        <translation>SCORE %1</translation>
    </message>
    <message>
        <source>HI-SCORE %1</source>
        <translation>HI-SCORE %1</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <source>Key %1 presses this button from anywhere in the window</source>
        <translation>Key %1 presses this button from anywhere in the window</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ZANDORIK ヘルプ</source>
        <translation>ZANDORIK Help</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 が見つかりません</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 は大きすぎて表示できません</source>
        <translation>The help file %1 is too large to show.</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 は複雑すぎて表示できません</source>
        <translation>The help file %1 is too complex to show.</translation>
    </message>
</context>
</TS>
