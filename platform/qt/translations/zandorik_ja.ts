<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>ﾊﾞｰｼﾞｮﾝ情報</translation>
    </message>
    <message>
        <source>ＺＡＮＤＯＲＩＫ&#x3000;’９９</source>
        <translation>ＺＡＮＤＯＲＩＫ&#x3000;’９９</translation>
    </message>
    <message>
        <source>Verｓｉｏｎ&#x3000;1.0</source>
        <translation>Verｓｉｏｎ&#x3000;1.0</translation>
    </message>
    <message>
        <source>1999年12月 ZANDORIK制作室</source>
        <translation>1999年12月 ZANDORIK制作室</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <extracomment>I/O code 2. Only the score file pts.dat raises the file errors.</extracomment>
        <translation>ﾌｧｲﾙが見つかりません</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <extracomment>I/O code 3, an invalid path.</extracomment>
        <translation>不正なﾌｧｲﾙ名です</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <extracomment>I/O code 4.</extracomment>
        <translation>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <extracomment>I/O code 5, also a folder or a pipe in its place.</extracomment>
        <translation>ﾌｧｲﾙへのｱｸｾｽが拒否されました</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの末尾以降を読み込みました</source>
        <extracomment>I/O code 100: a file shorter than two bytes.</extracomment>
        <translation>ﾌｧｲﾙの末尾以降を読み込みました</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸがいっぱいです</source>
        <extracomment>I/O code 101.</extracomment>
        <translation>ﾃﾞｨｽｸがいっぱいです</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <extracomment>I/O code 106 (the game never raises it).</extracomment>
        <translation>入力値が数値ではありません</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (31)</source>
        <extracomment>I/O code 31: the system reported an I/O error.</extracomment>
        <translation>I/O ｴﾗｰ (31)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (32)</source>
        <extracomment>I/O code 32: locked by another copy of the game.</extracomment>
        <translation>I/O ｴﾗｰ (32)</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <extracomment>The sprite sheet slot20.bmp is the only picture the game loads.</extracomment>
        <translation>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</translation>
    </message>
    <message>
        <source>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</source>
        <extracomment>The sprite sheet is cut short.</extracomment>
        <translation>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <extracomment>%1 is the file&apos;s name (the sprite sheet, slot20.bmp).</extracomment>
        <translation>ﾌｧｲﾙ %1 は開けません</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <extracomment>%1 is the I/O code of a failed step on the score file pts.dat.</extracomment>
        <translation>I/O ｴﾗｰ (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>ゲーム開始(&amp;N)</source>
        <translation>ゲーム開始(&amp;N)</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>ロード(&amp;L)</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>セーブ(&amp;S)</translation>
    </message>
    <message>
        <source>ゲーム終了(&amp;X)</source>
        <translation>ゲーム終了(&amp;X)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>バージョン(&amp;V)</translation>
    </message>
    <message>
        <source>ZANDORIK99ﾍﾙﾌﾟ</source>
        <translation>ZANDORIK99ﾍﾙﾌﾟ</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ZANDORIK ヘルプ</source>
        <translation>ZANDORIK ヘルプ</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 が見つかりません</source>
        <translation>ヘルプファイル %1 が見つかりません</translation>
    </message>
</context>
</TS>
