<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Informations de version</translation>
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
        <translation>Décembre 1999, studio ZANDORIK</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <comment>kFileNotFound</comment>
        <extracomment>I/O code 2: %1 (the score file) does not exist.</extracomment>
        <translation>Le fichier %1 est introuvable</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <comment>kInvalidFileName</comment>
        <extracomment>I/O code 3: the path of %1 is not valid (too long, or a file where a folder should be).</extracomment>
        <translation>Le chemin du fichier %1 n’est pas valide</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <comment>kTooManyOpenFiles</comment>
        <extracomment>I/O code 4: the system allows no more open files, so %1 could not be opened.</extracomment>
        <translation>Le fichier %1 n’a pas pu être ouvert : trop de fichiers sont déjà ouverts</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <comment>kAccessDenied</comment>
        <extracomment>I/O code 5: %1 may not be read or written (its permissions, a read-only disk, or a folder or pipe in its place).</extracomment>
        <translation>L’accès au fichier %1 a été refusé</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの末尾以降を読み込みました</source>
        <comment>kReadPastEnd</comment>
        <extracomment>I/O code 100: %1 is shorter than the game needs (the score file has fewer than two bytes).</extracomment>
        <translation>Le fichier %1 est trop court</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸがいっぱいです</source>
        <comment>kDiskFull</comment>
        <extracomment>I/O code 101: the disk is full, so %1 could not be written.</extracomment>
        <translation>Le disque est plein : le fichier %1 n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <comment>kNotANumber</comment>
        <extracomment>I/O code 106: a number was expected in %1 (the game never raises it).</extracomment>
        <translation>Le fichier %1 contient une valeur qui n’est pas un nombre</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%2)</source>
        <comment>kSystemFailure</comment>
        <extracomment>I/O code 31: the system reported a failure on %1; %2 is the code (31).</extracomment>
        <translation>Le fichier %1 n’a pas pu être lu ou écrit (erreur d’E/S %2)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%2)</source>
        <comment>kFileInUse</comment>
        <extracomment>I/O code 32: another copy of the game has %1 open (it is locked); %2 is the code (32).</extracomment>
        <translation>Le fichier %1 est utilisé par une autre copie du jeu (erreur d’E/S %2)</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%2)</source>
        <comment>kIoError</comment>
        <extracomment>Any other I/O code %2 on %1 (103: the file was not open).</extracomment>
        <translation>Erreur d’E/S %2 sur le fichier %1</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <comment>kFileCannotOpen</comment>
        <extracomment>%1 cannot be opened: it is missing, unreadable or not a file.</extracomment>
        <translation>Le fichier %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <comment>kInvalidBitmap</comment>
        <extracomment>%1 is not a bitmap picture the game can read.</extracomment>
        <translation>Le fichier image %1 n’est pas une image bitmap valide</translation>
    </message>
    <message>
        <source>ｽﾄﾘｰﾑからの読み込みｴﾗｰ</source>
        <comment>kStreamRead</comment>
        <extracomment>The picture %1 ends before all of it was read (the file is cut short).</extracomment>
        <translation>Le fichier image %1 est tronqué</translation>
    </message>
    <message>
        <source>ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <comment>kNoHomeFolder</comment>
        <extracomment>HOME is not set, so the player has no game folder.</extracomment>
        <translation>Aucun dossier personnel n’est défini. Le jeu utilise les données installées</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <comment>kGameFolderNotMade</comment>
        <extracomment>%1 is the player&apos;s game folder (~/.local/share/zandorik), which could not be made.</extracomment>
        <translation>Le dossier du jeu %1 n’a pas pu être créé. Le jeu utilise les données installées</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾌｫﾙﾀﾞ %1 にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます</source>
        <comment>kNoFilesInGameFolder</comment>
        <extracomment>%1 is the player&apos;s game folder, in which the game&apos;s files could not be made.</extracomment>
        <translation>Les fichiers du jeu n’ont pas pu être créés dans le dossier %1. Le jeu utilise les données installées</translation>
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
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>ゲーム開始(&amp;N)</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>ゲーム終了(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>ZANDORIK99ﾍﾙﾌﾟ</source>
        <translation>&amp;Aide de ZANDORIK99</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>ZANDORIK</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>cherry</source>
        <translation>cerise</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>citron</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>pastèque</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>prune</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>cloche</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>top row</source>
        <translation>rangée du haut</translation>
    </message>
    <message>
        <source>middle row</source>
        <translation>rangée du milieu</translation>
    </message>
    <message>
        <source>bottom row</source>
        <translation>rangée du bas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Bets one more pay line for one credit</source>
        <translation>Mise une ligne de plus pour un crédit</translation>
    </message>
    <message>
        <source>Spins the reels on the lines bet</source>
        <translation>Lance les rouleaux sur les lignes misées</translation>
    </message>
    <message>
        <source>Your credits</source>
        <translation>Vos crédits</translation>
    </message>
    <message>
        <source>The highest credit count reached</source>
        <translation>Le plus grand nombre de crédits atteint</translation>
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
        <translation>Pas de gain.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column (&quot;top row, left&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The nine symbols, in three rows of three</source>
        <translation>Les neuf symboles, en trois rangées de trois</translation>
    </message>
    <message>
        <source>Lines bet: %1</source>
        <translation>Lignes misées : %1</translation>
    </message>
    <message>
        <source>The pay lines bet for the next spin, lines 1 up to this number</source>
        <translation>Les lignes misées pour le prochain tour, de la ligne 1 jusqu’à ce nombre</translation>
    </message>
    <message>
        <source>Lines won: %1</source>
        <translation>Lignes gagnantes : %1</translation>
    </message>
    <message>
        <source>Lines won: none</source>
        <translation>Lignes gagnantes : aucune</translation>
    </message>
    <message>
        <source>The pay lines the last spin won</source>
        <translation>Les lignes gagnées au dernier tour</translation>
    </message>
    <message>
        <source>The game&apos;s messages</source>
        <translation>Les messages du jeu</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation>%1 : %2, %3, %4.</translation>
    </message>
    <message>
        <source>SCORE %1</source>
        <translation>SCORE %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) won, %1.</source>
        <extracomment>A spin&apos;s win: %n the lines won, %1 the credits they pay (&quot;5 credits&quot;).</extracomment>
        <translation>
            <numerusform>%n ligne gagnée, %1.</numerusform>
            <numerusform>%n lignes gagnées, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n crédit</numerusform>
            <numerusform>%n crédits</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the score.</source>
        <translation>Enregistrement du score.</translation>
    </message>
    <message>
        <source>Loading the score.</source>
        <translation>Chargement du score.</translation>
    </message>
    <message numerus="yes">
        <source>Bets line after line until %n lines are bet or the credits run out</source>
        <translation>
            <numerusform>Mise ligne après ligne jusqu’à %n ligne misée ou la fin des crédits</numerusform>
            <numerusform>Mise ligne après ligne jusqu’à %n lignes misées ou la fin des crédits</numerusform>
        </translation>
    </message>
    <message>
        <source>New game: %1, HI-SCORE %2.</source>
        <translation>Nouvelle partie : %1, HI-SCORE %2.</translation>
    </message>
    <message>
        <source>Score loaded: %1.</source>
        <translation>Score chargé : %1.</translation>
    </message>
    <message>
        <source>%1, SCORE %2.</source>
        <extracomment>After a bet: %1 the lines bet (&quot;Lines bet: 3&quot;), %2 the credits left.</extracomment>
        <translation>%1, SCORE %2.</translation>
    </message>
    <message>
        <source>SCORE %1, HI-SCORE %2</source>
        <translation>SCORE %1, HI-SCORE %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A spin&apos;s end: %1 its result, %2 the board row by row.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GAME OVER. New game is in the Game menu.</source>
        <translation>GAME OVER. Nouvelle partie est dans le menu Jeu.</translation>
    </message>
    <message>
        <source>Score saved.</source>
        <translation>Score enregistré.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The counters at rest, as a sentence: %1 is &quot;SCORE 72&quot; (with the HI-SCORE).</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>%1 says what the button does; %2 is its key, which presses it from anywhere in the game window.</extracomment>
        <translation>%1 (touche %2)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show.</source>
        <translation>Le fichier d’aide %1 est trop volumineux pour être affiché.</translation>
    </message>
    <message>
        <source>The help file %1 is too intricate to show.</source>
        <translation>Le fichier d’aide %1 est trop complexe pour être affiché.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>セーブしています</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>ロードしています</source>
        <translation>Chargement</translation>
    </message>
</context>
</TS>
