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
    <message>
        <source>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: HOME is not set, so the game plays in its installed data folder (Save then may not work).</extracomment>
        <translation>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: %1 is the player&apos;s game folder (~/.local/share/zandorik), which could not be made; the game plays in its installed data folder.</extracomment>
        <translation>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <extracomment>At the start: %1 is the player&apos;s game folder, in which the game&apos;s files could not be made; the game plays in its installed data folder.</extracomment>
        <translation>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</translation>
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
        <source>Bets line after line until eight lines are bet or the credits run out</source>
        <translation>8 本になるか持ち点がなくなるまで、ラインを自動で買い続けます</translation>
    </message>
    <message>
        <source>Bets one more pay line for one credit</source>
        <translation>1 点でラインを 1 本買います</translation>
    </message>
    <message>
        <source>Spins the reels on the lines bet</source>
        <translation>買ったラインでリールを回します</translation>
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
        <source>Saving the score</source>
        <translation>セーブしています</translation>
    </message>
    <message>
        <source>Loading the score</source>
        <translation>ロードしています</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>外れ。</translation>
    </message>
    <message>
        <source>1 line won, %1 credits.</source>
        <translation>1 本のラインが当たり、%1 点。</translation>
    </message>
    <message>
        <source>%1 lines won, %2 credits.</source>
        <translation>%1 本のラインが当たり、%2 点。</translation>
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
        <translation>買ったライン: %1 本</translation>
    </message>
    <message>
        <source>The pay lines bet for the next spin, lines 1 up to this number</source>
        <translation>次のスピンで買ったライン（1 番からこの数まで）</translation>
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
    <message>
        <source>HI-SCORE %1</source>
        <translation>HI-SCORE %1</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <source>Key %1 presses this button from anywhere in the window</source>
        <translation>%1 キーで、どこからでもこのボタンを押せます</translation>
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
    <message>
        <source>ヘルプファイル %1 は大きすぎて表示できません</source>
        <translation>ヘルプファイル %1 は大きすぎて表示できません</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 は複雑すぎて表示できません</source>
        <translation>ヘルプファイル %1 は複雑すぎて表示できません</translation>
    </message>
</context>
</TS>
