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
        <source>1999年12月 ZANDORIK制作室</source>
        <translation>1999年12月 ZANDORIK制作室</translation>
    </message>
    <message>
        <source>Verｓｉｏｎ&#x3000;1.0</source>
        <translation>Verｓｉｏｎ&#x3000;1.0</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <comment>kFileNotFound</comment>
        <extracomment>I/O code 2: %1 (the score file) does not exist.</extracomment>
        <translation>ﾌｧｲﾙが見つかりません</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <comment>kInvalidFileName</comment>
        <extracomment>I/O code 3: the path of %1 is not valid (too long, or a file where a folder should be).</extracomment>
        <translation>不正なﾌｧｲﾙ名です</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <comment>kTooManyOpenFiles</comment>
        <extracomment>I/O code 4: the system allows no more open files, so %1 could not be opened.</extracomment>
        <translation>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <comment>kAccessDenied</comment>
        <extracomment>I/O code 5: %1 may not be read or written (its permissions, a read-only disk, or a folder or pipe in its place).</extracomment>
        <translation>ﾌｧｲﾙへのｱｸｾｽが拒否されました</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの末尾以降を読み込みました</source>
        <comment>kReadPastEnd</comment>
        <extracomment>I/O code 100: %1 is shorter than the game needs (the score file has fewer than two bytes).</extracomment>
        <translation>ﾌｧｲﾙの末尾以降を読み込みました</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸがいっぱいです</source>
        <comment>kDiskFull</comment>
        <extracomment>I/O code 101: the disk is full, so %1 could not be written.</extracomment>
        <translation>ﾃﾞｨｽｸがいっぱいです</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <comment>kNotANumber</comment>
        <extracomment>I/O code 106: a number was expected in %1 (the game never raises it).</extracomment>
        <translation>入力値が数値ではありません</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%2)</source>
        <comment>kSystemFailure</comment>
        <extracomment>I/O code 31: the system reported a failure on %1; %2 is the code (31).</extracomment>
        <translation>I/O ｴﾗｰ (%2)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%2)</source>
        <comment>kFileInUse</comment>
        <extracomment>I/O code 32: another copy of the game has %1 open (it is locked); %2 is the code (32).</extracomment>
        <translation>I/O ｴﾗｰ (%2)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%2)</source>
        <comment>kIoError</comment>
        <extracomment>Any other I/O code %2 on %1 (103: the file was not open).</extracomment>
        <translation>I/O ｴﾗｰ (%2)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <comment>kFileCannotOpen</comment>
        <extracomment>%1 cannot be opened: it is missing, unreadable or not a file.</extracomment>
        <translation>ﾌｧｲﾙ %1 は開けません</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <comment>kInvalidBitmap</comment>
        <extracomment>%1 is not a bitmap picture the game can read.</extracomment>
        <translation>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</translation>
    </message>
    <message>
        <source>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</source>
        <comment>kStreamRead</comment>
        <extracomment>The picture %1 ends before all of it was read (the file is cut short).</extracomment>
        <translation>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</translation>
    </message>
    <message>
        <source>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <comment>kNoHomeFolder</comment>
        <extracomment>HOME is not set, so the player has no game folder.</extracomment>
        <translation>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <comment>kGameFolderNotMade</comment>
        <extracomment>%1 is the player&apos;s game folder (~/.local/share/zandorik), which could not be made.</extracomment>
        <translation>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <comment>kNoFilesInGameFolder</comment>
        <extracomment>%1 is the player&apos;s game folder, in which the game&apos;s files could not be made.</extracomment>
        <translation>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>kPlainText</comment>
        <extracomment>A failure that is not the game&apos;s own (%1 is the system&apos;s text, shown as it is). Leave the translation as %1.</extracomment>
        <translation>%1</translation>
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
        <translation>ZANDORIK99ﾍﾙﾌﾟ(&amp;H)</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>cherry</source>
        <translation>チェリー</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>レモン</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>スイカ</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>ベル</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>セブン</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>top row</source>
        <translation>上段</translation>
    </message>
    <message>
        <source>middle row</source>
        <translation>中段</translation>
    </message>
    <message>
        <source>bottom row</source>
        <translation>下段</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bets one more pay line for one credit</source>
        <translation>1 点で次のラインに賭けます</translation>
    </message>
    <message>
        <source>Spins the reels on the lines bet</source>
        <translation>賭けたラインでリールを回します</translation>
    </message>
    <message>
        <source>Your credits</source>
        <translation>持ち点</translation>
    </message>
    <message>
        <source>The highest credit count reached</source>
        <translation>これまでの最高の持ち点</translation>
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
        <source>No win.</source>
        <translation>外れ。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column (&quot;top row, left&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>The nine symbols, in three rows of three</source>
        <translation>3 段 3 列の 9 つのシンボル</translation>
    </message>
    <message>
        <source>Lines bet: %1</source>
        <translation>賭けたライン: %1 本</translation>
    </message>
    <message>
        <source>The pay lines bet for the next spin, lines 1 up to this number</source>
        <translation>次のスピンに賭けたライン（1 番からこの数まで）</translation>
    </message>
    <message>
        <source>Lines won: %1</source>
        <translation>当たったライン: %1</translation>
    </message>
    <message>
        <source>Lines won: none</source>
        <translation>当たったライン: なし</translation>
    </message>
    <message>
        <source>The pay lines the last spin won</source>
        <translation>前のスピンで当たったライン</translation>
    </message>
    <message>
        <source>The game&apos;s messages</source>
        <translation>ゲームのお知らせ</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation>%1：%2、%3、%4。</translation>
    </message>
    <message>
        <source>SCORE %1</source>
        <translation>SCORE %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) won, %1.</source>
        <extracomment>A spin&apos;s win: %n the lines won, %1 the credits they pay (&quot;5 credits&quot;).</extracomment>
        <translation>
            <numerusform>%n 本のラインが当たり、%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the score.</source>
        <translation>セーブしています。</translation>
    </message>
    <message>
        <source>Loading the score.</source>
        <translation>ロードしています。</translation>
    </message>
    <message numerus="yes">
        <source>Bets line after line until %n lines are bet or the credits run out</source>
        <translation>
            <numerusform>%n 本のラインを買うか点がなくなるまで、1 本ずつ買います</numerusform>
        </translation>
    </message>
    <message>
        <source>New game: %1, HI-SCORE %2.</source>
        <translation>ゲーム開始。%1、HI-SCORE %2。</translation>
    </message>
    <message>
        <source>Score loaded: %1.</source>
        <translation>ロードしました。%1。</translation>
    </message>
    <message>
        <source>%1, SCORE %2.</source>
        <extracomment>After a bet: %1 the lines bet (&quot;Lines bet: 3&quot;), %2 the credits left.</extracomment>
        <translation>%1、SCORE %2。</translation>
    </message>
    <message>
        <source>SCORE %1, HI-SCORE %2</source>
        <translation>SCORE %1、HI-SCORE %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A spin&apos;s end: %1 its result, %2 the board row by row.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GAME OVER. New game is in the Game menu.</source>
        <translation>GAME OVER。ゲームメニューの「ゲーム開始」でもう一度遊べます。</translation>
    </message>
    <message>
        <source>Score saved.</source>
        <translation>セーブしました。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The counters at rest, as a sentence: %1 is &quot;SCORE 72&quot; (with the HI-SCORE).</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <source>Key %1</source>
        <translation>%1 ｷｰ</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>%1 says what the button does; %2 is its key, which presses it from anywhere in the game window.</extracomment>
        <translation>%1 (%2 ｷｰ)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>ﾍﾙﾌﾟﾌｧｲﾙ %1 が見つかりません</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show.</source>
        <translation>ﾍﾙﾌﾟﾌｧｲﾙ %1 は大きすぎて表示できません</translation>
    </message>
    <message>
        <source>The help file %1 is too intricate to show.</source>
        <translation>ﾍﾙﾌﾟﾌｧｲﾙ %1 は複雑すぎて表示できません</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>セーブしています</source>
        <translation>セーブしています</translation>
    </message>
    <message>
        <source>ロードしています</source>
        <translation>ロードしています</translation>
    </message>
</context>
</TS>
