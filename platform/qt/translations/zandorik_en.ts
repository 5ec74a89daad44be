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
    <name>HelpWindow</name>
    <message>
        <source>ZANDORIK ヘルプ</source>
        <translation>ZANDORIK Help</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 が見つかりません</source>
        <translation>The help file %1 was not found.</translation>
    </message>
</context>
</TS>
