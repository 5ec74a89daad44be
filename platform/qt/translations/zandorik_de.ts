<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Versionsinformation</translation>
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
        <translation>Dezember 1999, ZANDORIK-Studio</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <extracomment>I/O code 2. Only the score file pts.dat raises the file errors.</extracomment>
        <translation>Die Spielstanddatei pts.dat wurde nicht gefunden</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <extracomment>I/O code 3, an invalid path.</extracomment>
        <translation>Der Pfad der Spielstanddatei pts.dat ist ungültig</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <extracomment>I/O code 4.</extracomment>
        <translation>Zu viele Dateien sind geöffnet, um die Spielstanddatei pts.dat zu öffnen</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <extracomment>I/O code 5, also a folder or a pipe in its place.</extracomment>
        <translation>Der Zugriff auf die Spielstanddatei pts.dat wurde verweigert</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの末尾以降を読み込みました</source>
        <extracomment>I/O code 100: a file shorter than two bytes.</extracomment>
        <translation>Die Spielstanddatei pts.dat ist zu kurz: Es wurde über ihr Ende hinaus gelesen</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸがいっぱいです</source>
        <extracomment>I/O code 101.</extracomment>
        <translation>Der Datenträger ist voll: Die Spielstanddatei pts.dat konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <extracomment>I/O code 106 (the game never raises it).</extracomment>
        <translation>Ein Wert aus der Spielstanddatei pts.dat ist keine Zahl</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (31)</source>
        <extracomment>I/O code 31: the system reported an I/O error.</extracomment>
        <translation>Die Spielstanddatei pts.dat konnte nicht gelesen oder geschrieben werden (E/A-Fehler 31)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (32)</source>
        <extracomment>I/O code 32: locked by another copy of the game.</extracomment>
        <translation>Die Spielstanddatei pts.dat wird von einer anderen Kopie des Spiels benutzt (E/A-Fehler 32)</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <extracomment>The sprite sheet slot20.bmp is the only picture the game loads.</extracomment>
        <translation>Die Bilddatei slot20.bmp ist keine gültige Bitmap</translation>
    </message>
    <message>
        <source>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</source>
        <extracomment>The sprite sheet is cut short.</extracomment>
        <translation>Die Bilddatei slot20.bmp ist unvollständig</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <extracomment>%1 is the file&apos;s name (the sprite sheet, slot20.bmp).</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <extracomment>%1 is the I/O code of a failed step on the score file pts.dat.</extracomment>
        <translation>E/A-Fehler %1 bei der Spielstanddatei pts.dat</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>ゲーム開始(&amp;N)</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>ゲーム終了(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>ZANDORIK99ﾍﾙﾌﾟ</source>
        <translation>ZANDORIK99-Hilfe</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ZANDORIK ヘルプ</source>
        <translation>ZANDORIK-Hilfe</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 が見つかりません</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
</context>
</TS>
