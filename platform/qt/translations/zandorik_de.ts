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
    <message>
        <source>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: HOME is not set, so the game plays in its installed data folder (Save then may not work).</extracomment>
        <translation>Es ist kein Home-Ordner gesetzt. Gespielt wird mit den installierten Daten</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: %1 is the player&apos;s game folder (~/.local/share/zandorik), which could not be made; the game plays in its installed data folder.</extracomment>
        <translation>Der Spielordner %1 kann nicht angelegt werden. Gespielt wird mit den installierten Daten</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: %1 is the player&apos;s game folder, in which the game&apos;s files could not be made; the game plays in its installed data folder.</extracomment>
        <translation>Im Spielordner %1 können keine Dateien angelegt werden. Gespielt wird mit den installierten Daten</translation>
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
    <name>GameAccessibility</name>
    <message>
        <source>cherry</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>Wassermelone</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>top row</source>
        <translation>obere Reihe</translation>
    </message>
    <message>
        <source>middle row</source>
        <translation>mittlere Reihe</translation>
    </message>
    <message>
        <source>bottom row</source>
        <translation>untere Reihe</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Bets line after line until eight lines are bet or the credits run out</source>
        <translation>Setzt Linie um Linie, bis acht Linien gesetzt sind oder die Punkte ausgehen</translation>
    </message>
    <message>
        <source>Bets one more pay line for one credit</source>
        <translation>Setzt für einen Punkt eine Gewinnlinie mehr</translation>
    </message>
    <message>
        <source>Spins the reels on the lines bet</source>
        <translation>Dreht die Walzen auf den gesetzten Linien</translation>
    </message>
    <message>
        <source>Your credits</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>The highest credit count reached</source>
        <translation>Der höchste erreichte Punktestand</translation>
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
        <translation>Der Spielstand wird gespeichert</translation>
    </message>
    <message>
        <source>Loading the score</source>
        <translation>Der Spielstand wird geladen</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Kein Gewinn.</translation>
    </message>
    <message>
        <source>1 line won, %1 credits.</source>
        <translation>1 Linie gewonnen, %1 Punkte.</translation>
    </message>
    <message>
        <source>%1 lines won, %2 credits.</source>
        <translation>%1 Linien gewonnen, %2 Punkte.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column (&quot;top row, left&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The nine symbols, in three rows of three</source>
        <translation>Die neun Symbole, in drei Reihen zu drei</translation>
    </message>
    <message>
        <source>Lines bet: %1</source>
        <translation>Gesetzte Linien: %1</translation>
    </message>
    <message>
        <source>The pay lines bet for the next spin, lines 1 up to this number</source>
        <translation>Die für die nächste Drehung gesetzten Gewinnlinien, Linie 1 bis zu dieser Zahl</translation>
    </message>
    <message>
        <source>Lines won: %1</source>
        <translation>Gewonnene Linien: %1</translation>
    </message>
    <message>
        <source>Lines won: none</source>
        <translation>Gewonnene Linien: keine</translation>
    </message>
    <message>
        <source>The pay lines the last spin won</source>
        <translation>Die Gewinnlinien der letzten Drehung</translation>
    </message>
    <message>
        <source>The game&apos;s messages</source>
        <translation>Die Meldungen des Spiels</translation>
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
        <translation>Die Taste %1 drückt diese Schaltfläche von überall im Fenster</translation>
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
    <message>
        <source>ヘルプファイル %1 は大きすぎて表示できません</source>
        <translation>Die Hilfedatei %1 ist zu groß, um sie anzuzeigen.</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 は複雑すぎて表示できません</source>
        <translation>Die Hilfedatei %1 ist zu komplex, um sie anzuzeigen.</translation>
    </message>
</context>
</TS>
