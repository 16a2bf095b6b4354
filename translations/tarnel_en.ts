<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <source>隣：%1。</source>
        <translation>Next to %1. </translation>
    </message>
    <message>
        <source>%1年%2、%3の番です。</source>
        <translation>%2 %1: your turn in %3.</translation>
    </message>
    <message>
        <source>産</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>城街</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>糧</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>兵</source>
        <translation>Troops</translation>
    </message>
    <message>
        <source>訓練</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>武備</source>
        <translation>Arms</translation>
    </message>
    <message>
        <source>番の国の産（耕地）</source>
        <translation>Farm: the farmland of the province in turn</translation>
    </message>
    <message>
        <source>番の国の城街</source>
        <translation>Town: the castle and town of the province in turn</translation>
    </message>
    <message>
        <source>番の国の糧</source>
        <translation>Food: the food of the province in turn</translation>
    </message>
    <message>
        <source>番の国の金</source>
        <translation>Gold: the gold of the province in turn</translation>
    </message>
    <message>
        <source>番の国の兵</source>
        <translation>Troops: the soldiers of the province in turn</translation>
    </message>
    <message>
        <source>番の国の訓練</source>
        <translation>Drill: how well the troops of the province in turn are trained</translation>
    </message>
    <message>
        <source>番の国の武備</source>
        <translation>Arms: the weapons of the province in turn</translation>
    </message>
    <message>
        <source>耕地開発</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>城街造</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>兵備</source>
        <translation>Recruit</translation>
    </message>
    <message>
        <source>糧購入</source>
        <translation>Buy food</translation>
    </message>
    <message>
        <source>領内視察</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <source>無行動</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>F1&#x3000;耕地を開発して産を上げます。秋の収穫が増えます。</source>
        <translation>F1  Develops the farmland to raise Farm. The autumn harvest grows.</translation>
    </message>
    <message>
        <source>F2&#x3000;城と街を造って城街を上げます。秋の税が増えます。</source>
        <translation>F2  Builds up the castle and town to raise Town. The autumn taxes grow.</translation>
    </message>
    <message>
        <source>F3&#x3000;兵を集めます。</source>
        <translation>F3  Recruits troops.</translation>
    </message>
    <message>
        <source>F4&#x3000;兵を訓練します。</source>
        <translation>F4  Drills the troops to raise Drill.</translation>
    </message>
    <message>
        <source>F5&#x3000;武器をそろえて武備を上げます。</source>
        <translation>F5  Buys weapons to raise Arms.</translation>
    </message>
    <message>
        <source>F6&#x3000;糧を買います。</source>
        <translation>F6  Buys food.</translation>
    </message>
    <message>
        <source>F7&#x3000;領内を視察します。</source>
        <translation>F7  Inspects the province.</translation>
    </message>
    <message>
        <source>F8&#x3000;何もせずに番を終えます。</source>
        <translation>F8  Passes: ends the turn doing nothing.</translation>
    </message>
    <message>
        <source>兵 </source>
        <translation>troops </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>地図と命令の画面</source>
        <translation>Map and commands</translation>
    </message>
    <message>
        <source>年表</source>
        <translation>Chronicle</translation>
    </message>
    <message>
        <source>出来事の記録。Ctrl+L で表示と非表示、Ctrl+P で保存。</source>
        <translation>What has happened. Ctrl+L shows or hides it, Ctrl+P saves it.</translation>
    </message>
    <message>
        <source>説明書</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>説明書のページを開きます。</source>
        <translation>Opens the help page.</translation>
    </message>
    <message>
        <source>作者のページを開きます。</source>
        <translation>Opens the maker&apos;s page.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>季節</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>番の国</source>
        <translation>Province in turn</translation>
    </message>
    <message>
        <source>番の国の君主</source>
        <translation>The province&apos;s lord</translation>
    </message>
    <message>
        <source>番の国の君主の顔</source>
        <translation>The face of the province&apos;s lord</translation>
    </message>
    <message>
        <source>攻められている国</source>
        <translation>Province under attack</translation>
    </message>
    <message>
        <source>攻める側</source>
        <translation>Attacker</translation>
    </message>
    <message>
        <source>守る側</source>
        <translation>Defender</translation>
    </message>
    <message>
        <source>攻める側の大将の顔</source>
        <translation>The attacking general&apos;s face</translation>
    </message>
    <message>
        <source>守る側の大将の顔</source>
        <translation>The defending general&apos;s face</translation>
    </message>
    <message>
        <source>見出し</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>国。左クリックで進軍、右クリックで国の様子。</source>
        <translation>Province. Left click to march, right click for its report.</translation>
    </message>
    <message>
        <source>担当する英雄を選ぶ画面。Ctrl+Enter でデモモード。</source>
        <translation>Choose your lord. Ctrl+Enter starts the demo.</translation>
    </message>
    <message>
        <source>問い</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>クリックでこの英雄を選びます。</source>
        <translation>Click to play this lord.</translation>
    </message>
    <message>
        <source>人物の選択</source>
        <translation>Choose a person</translation>
    </message>
    <message>
        <source>実行する人物を選ぶ窓。F1 から F11 で選びます。</source>
        <translation>Choose who acts: click a face or a name, or press F1 to F11.</translation>
    </message>
    <message>
        <source>誰も選ばずに戻ります。</source>
        <translation>Goes back without choosing anyone.</translation>
    </message>
    <message>
        <source>F%1 でこの人物を選びます。</source>
        <translation>F%1 chooses this person.</translation>
    </message>
    <message>
        <source>題字の画面</source>
        <translation>Title screen</translation>
    </message>
    <message>
        <source>題字</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Tarnel のアイコン</source>
        <translation>Tarnel&apos;s icon</translation>
    </message>
    <message>
        <source>飾り</source>
        <translation>Decoration</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>知らせの人物の顔</source>
        <translation>The face of the person in the news</translation>
    </message>
    <message>
        <source>メッセージを閉じます。</source>
        <translation>Closes the message.</translation>
    </message>
</context>
<context>
    <name>Assets</name>
    <message>
        <source>画像を読み込めません（%1）</source>
        <translation>The picture cannot be read (%1)</translation>
    </message>
    <message>
        <source>画像の大きさが %1×%2 ではありません（%3×%4）</source>
        <translation>The picture is not %1×%2 (it is %3×%4)</translation>
    </message>
</context>
<context>
    <name>Cp932</name>
    <message>
        <source>シフトJISの変換機能がありません。</source>
        <translation>This system cannot write Shift JIS.</translation>
    </message>
    <message>
        <source>「%1」はシフトJISで書けない文字です。</source>
        <translation>“%1” cannot be written in Shift JIS.</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>ページのファイルがありません。</source>
        <translation>The page&apos;s file is missing.</translation>
    </message>
    <message>
        <source>開くプログラムが見つかりません。</source>
        <translation>No program to open it was found.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（%1）。</source>
        <translation>It is not a regular file (%1).</translation>
    </message>
    <message>
        <source>開くプログラムが失敗しました。</source>
        <translation>The program that opens it failed.</translation>
    </message>
    <message>
        <source>開くプログラムが失敗しました（%1）。</source>
        <translation>The program that opens it failed (%1).</translation>
    </message>
    <message>
        <source>開くプログラムを起動できません。</source>
        <translation>The program that opens it cannot be started.</translation>
    </message>
</context>
<context>
    <name>ExportFolder</name>
    <message>
        <source>HOME が空で、保存先が決まりません。</source>
        <translation>HOME is empty: there is no folder to save in.</translation>
    </message>
    <message>
        <source>ルートの直下には保存先を作りません。</source>
        <translation>No folder is made for files right under the root.</translation>
    </message>
    <message>
        <source>ゲームのフォルダーには書き込めないため、ファイルは次のフォルダーに保存しました。<byte value="xd"/>
</source>
        <translation>The game&apos;s folder cannot be written to, so the file was saved in this folder:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>通常のファイルではありません（%1）</source>
        <translation>Not a regular file (%1)</translation>
    </message>
    <message>
        <source>ないもの</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>シンボリックリンク</source>
        <translation>symbolic link</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>device</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>特殊ファイル</source>
        <translation>special file</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限を超えます。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>読み取り専用のディスクです。</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>書き込む権限がありません。</source>
        <translation>No permission to write.</translation>
    </message>
    <message>
        <source>保存先のフォルダーがありません。</source>
        <translation>The folder to save in does not exist.</translation>
    </message>
    <message>
        <source>ファイルの名前かパスが長すぎます。</source>
        <translation>The file&apos;s name or path is too long.</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました。</source>
        <translation>The disk could not be read or written.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>A folder of the same name is in the way.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています。</source>
        <translation>The symbolic links go round in a loop.</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>保存に失敗しました（%1）。</source>
        <translation>Saving failed (%1).</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>ファイルの名前がありません。</source>
        <translation>The file has no name.</translation>
    </message>
    <message>
        <source>同じ名前の%1があります。</source>
        <translation>A %1 of the same name is in the way.</translation>
    </message>
    <message>
        <source>同じ名前のファイルが書き込み禁止です。</source>
        <translation>The file of the same name is read-only.</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 バイトまで）</source>
        <translation>The file is too large (%1 bytes at most)</translation>
    </message>
    <message>
        <source>ファイルを調べられません</source>
        <translation>The file cannot be looked at</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>The file cannot be read</translation>
    </message>
</context>
<context>
    <name>LordSelection</name>
    <message>
        <source>プレイヤーの担当する英雄を選択して下さい</source>
        <translation>Choose the lord you will play</translation>
    </message>
    <message>
        <source>デモモード</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Quit the game?</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>設定…</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>戦況グラフ</source>
        <translation>War chart</translation>
    </message>
    <message>
        <source>説明書</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>記録を見る…</source>
        <translation>Replays...</translation>
    </message>
    <message>
        <source>Tarnel - メニュー</source>
        <translation>Tarnel - Menu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>耕地開発</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>城街造</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>兵&#x3000;備</source>
        <translation>Recruit</translation>
    </message>
    <message>
        <source>訓&#x3000;練</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>武&#x3000;備</source>
        <translation>Arms</translation>
    </message>
    <message>
        <source>糧購入</source>
        <translation>Buy food</translation>
    </message>
    <message>
        <source>領内視察</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <source>無行動</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>産</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>城街</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>糧</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>兵</source>
        <translation>Troops</translation>
    </message>
    <message>
        <source>訓練</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>武備</source>
        <translation>Arms</translation>
    </message>
    <message>
        <source>ページを開けませんでした。</source>
        <translation>The page could not be opened.</translation>
    </message>
    <message>
        <source>空き国</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>英語のページがないため、日本語のページを開きました。</source>
        <translation>The English page is missing; the Japanese page was opened instead.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Tarnel - メッセージ</source>
        <translation>Tarnel - Message</translation>
    </message>
    <message>
        <source>O  K</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>前に開いていた Tarnel が終わりませんでした。</source>
        <translation>The copy of Tarnel that was open before did not close.</translation>
    </message>
    <message>
        <source>読めないファイル</source>
        <translation>a file that cannot be read</translation>
    </message>
    <message>
        <source>空のファイル</source>
        <translation>an empty file</translation>
    </message>
    <message>
        <source>ロックではないファイル</source>
        <translation>a file that is not a lock</translation>
    </message>
    <message>
        <source>ロックファイルの場所に%1があり、取り除けません：%2</source>
        <translation>In place of the lock file there is %1, which cannot be removed: %2</translation>
    </message>
    <message>
        <source>ロックファイルの場所に%1があったため、新しいロックファイルに置き換えました。
%2</source>
        <translation>In place of the lock file there was %1; it has been replaced with a new lock file.
%2</translation>
    </message>
</context>
<context>
    <name>PersonChooser</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Nobody</translation>
    </message>
    <message>
        <source>政治 %1、武力 %2</source>
        <translation>Politics %1, war %2</translation>
    </message>
    <message>
        <source>Tarnel - 人物の選択</source>
        <translation>Tarnel - Choose a person</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>%1 という者が %2 の配下に加わりました</source>
        <translation>A man named %1 entered the service of %2</translation>
    </message>
    <message>
        <source>%1(%2の子)が %3 の配下に加わりました</source>
        <translation>%1, child of %2, entered the service of %3</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
政%2 武%3</source>
        <translation>%1<byte value="xd"/>
Pol %2 · War %3</translation>
    </message>
    <message>
        <source>誰に実行させますか？</source>
        <translation>Who will carry it out?</translation>
    </message>
    <message>
        <source>誰に攻め込ませますか？</source>
        <translation>Who will lead the attack?</translation>
    </message>
    <message>
        <source>誰に防戦せますか？</source>
        <translation>Who will lead the defence?</translation>
    </message>
    <message>
        <source>%1(%2軍)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1(%2軍)が%3 に攻め込みました</source>
        <translation>%1 has invaded %3</translation>
    </message>
    <message>
        <source>%1(%2軍) は敗れ、%3(%4軍) に斬られました</source>
        <translation>%1 was defeated and slain by %3</translation>
    </message>
    <message>
        <source>%1(%2軍) %3 を攻略する</source>
        <translation>%1 took %3</translation>
    </message>
    <message>
        <source>隣接国 ではありません</source>
        <translation>That province is not a neighbour</translation>
    </message>
    <message>
        <source>兵 が少なすぎます</source>
        <translation>Too few troops</translation>
    </message>
    <message>
        <source>糧 が少なすぎます</source>
        <translation>Too little food</translation>
    </message>
    <message>
        <source>%1 (%2領)<byte value="xd"/>
－・－・－・－・－・－・－・－・－・－・－・－<byte value="xd"/>
 産：%3 城：%4 糧：%5 金：%6<byte value="xd"/>
 兵：%7 錬：%8 備：%9</source>
        <translation>%1 (%2)<byte value="xd"/>
- - - - - - - - - - - - - - - - - -<byte value="xd"/>
 Farm %3 Town %4 Food %5 Gold %6<byte value="xd"/>
 Troops %7 Drill %8 Arms %9</translation>
    </message>
    <message>
        <source>%1 は降伏しました。国は滅びました・・・</source>
        <translation>%1 surrendered. His realm fell...</translation>
    </message>
    <message>
        <source>%1(%2 配下) 死す</source>
        <translation>%2&apos;s officer %1 died</translation>
    </message>
    <message>
        <source>%1(%2 の子) が継ぎました</source>
        <translation>%1, child of %2, succeeded him</translation>
    </message>
    <message>
        <source>配下の %1 が継ぎました</source>
        <translation>His officer %1 succeeded him</translation>
    </message>
    <message>
        <source>後継者が誰もいません・・・</source>
        <translation>He left no heir...</translation>
    </message>
    <message>
        <source>%1%2は滅亡した</source>
        <translation>In %1 the house of %2 fell</translation>
    </message>
    <message>
        <source>%1 死す・・・</source>
        <translation>%1 is dead...</translation>
    </message>
    <message>
        <source>%1 死す</source>
        <translation>%1 died</translation>
    </message>
    <message>
        <source>%1(%2の子) 生</source>
        <translation>%1 was born to %2</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。<byte value="xd"/>
%1</source>
        <translation>The file could not be saved.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>ゲームの続きを保存できませんでした。<byte value="xd"/>
%1</source>
        <translation>Your game could not be saved.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存先：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>%1 は中国を統一しました</source>
        <translation>%1 has united China</translation>
    </message>
    <message>
        <source>%1 は中国を統一しました。<byte value="xd"/>
--デモモード終了--</source>
        <translation>%1 has united China.<byte value="xd"/>
The demo is over.</translation>
    </message>
    <message>
        <source>おめでとうございます</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>ようやく平和が訪れました</source>
        <translation>Peace has come at last.</translation>
    </message>
    <message>
        <source>%1 様、万歳！！！</source>
        <translation>Long live %1!</translation>
    </message>
    <message>
        <source>ゲームオーバー！</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>%1年 %2&#x3000;%3</source>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>%1年 %2&#x3000;デモモード</source>
        <translation>%2 %1, demo mode</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。<byte value="xd"/>
%1</source>
        <translation>The replay of this game could not be kept.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1(%2軍)</source>
        <comment>in a sentence: a lord&apos;s general</comment>
        <translation>%2&apos;s %1</translation>
    </message>
    <message>
        <source>空き国</source>
        <translation>neutral</translation>
    </message>
</context>
<context>
    <name>QtGameView</name>
    <message>
        <source>File OutPut？</source>
        <translation>Save the chronicle and roster files?</translation>
    </message>
</context>
<context>
    <name>ReplayFolder</name>
    <message>
        <source>勝利</source>
        <translation>won</translation>
    </message>
    <message>
        <source>敗北</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>滅亡</source>
        <translation>fallen</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>途中</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>記録のフォルダを作れませんでした。</source>
        <translation>The folder for replays could not be made.</translation>
    </message>
    <message>
        <source>古い記録を削除しました：%1</source>
        <translation>Removed an old replay: %1</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>記録のフォルダを読めません。
%1</source>
        <translation>The folder of the replays cannot be read.
%1</translation>
    </message>
    <message>
        <source>記録はまだありません。
ゲームが終わると、ここに記録が残ります。</source>
        <translation>No replays yet.
The record of every game you finish is kept here.</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;%3</source>
        <translation>%1   %2   %3</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>見る</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>続きから遊ぶ</source>
        <translation>Play on</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>今のゲームを中断して、この記録の続きから遊びますか？
今のゲームの記録は「中断」として残ります。</source>
        <translation>Stop the game in play and play on with this one?
The game you stop is kept among the replays as abandoned.</translation>
    </message>
    <message>
        <source>この記録の続きから遊べません。
</source>
        <translation>This game cannot be played on.
</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1～%2年</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>1年未満</source>
        <translation>under a year</translation>
    </message>
    <message>
        <source>1年間</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>%1年間</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;%3（%4）&#x3000;%5</source>
        <translation>%1   %2   %3 (%4)   %5</translation>
    </message>
    <message>
        <source>Tarnel - 記録再生：%1 %2</source>
        <translation>Tarnel - Replay: %1, %2</translation>
    </message>
    <message>
        <source>Tarnel - 記録再生：%1 %2年から</source>
        <translation>Tarnel - Replay: %1, from %2</translation>
    </message>
    <message>
        <source>Tarnel - 記録を見る</source>
        <translation>Tarnel - Replays</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>中立</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>未決着</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>考える君主</source>
        <translation>Lords that plan</translation>
    </message>
    <message>
        <source>同じシードの対局を、決まりどおりの君主だけで打った結果と、印の君主に先を読ませて打った結果です。</source>
        <translation>The same seeds played by the fixed rule alone, and with the marked lords planning ahead.</translation>
    </message>
    <message>
        <source>決まりどおり</source>
        <translation>Fixed rule</translation>
    </message>
    <message>
        <source>先を読む君主あり</source>
        <translation>With planners</translation>
    </message>
    <message>
        <source>考えた回数 %1、一回の時間の中央値 %2 ms、99パーセンタイル %3 ms、最長 %4 ms。</source>
        <translation>Decisions %1; a decision took %2 ms at the median, %3 ms at the 99th percentile, %4 ms at most.</translation>
    </message>
    <message>
        <source>%1 %2局</source>
        <translation>%1: %2 game(s)</translation>
    </message>
    <message>
        <source>勝率と95%区間</source>
        <translation>Share of wins and 95% interval</translation>
    </message>
    <message>
        <source>%1: %2局</source>
        <translation>%1: %2 game(s)</translation>
    </message>
    <message>
        <source>州</source>
        <translation>Provinces</translation>
    </message>
    <message>
        <source>年ごとの支配州数</source>
        <translation>Provinces held, year by year</translation>
    </message>
    <message>
        <source>君主</source>
        <translation>Lord</translation>
    </message>
    <message>
        <source>統一</source>
        <translation>Unified</translation>
    </message>
    <message>
        <source>勝率</source>
        <translation>Share of wins</translation>
    </message>
    <message>
        <source>95%区間</source>
        <translation>95% interval</translation>
    </message>
    <message>
        <source>最初のシード</source>
        <translation>First seed</translation>
    </message>
    <message>
        <source>%1（i 局目はシード %2 + i）</source>
        <translation>%1 (game i uses seed %2 + i)</translation>
    </message>
    <message>
        <source>乱数</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>ファイル %1 から</source>
        <translation>from the file %1</translation>
    </message>
    <message>
        <source>対局数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>%1局（終えた対局 %2局）</source>
        <translation>%1 (%2 played to their end)</translation>
    </message>
    <message>
        <source>最大年数</source>
        <translation>Most years</translation>
    </message>
    <message>
        <source>%1年（%2年を迎える前に打ち切り）</source>
        <translation>%1 (a game stops before the year %2 begins)</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Tarnel 勢力バランス報告</source>
        <translation>Tarnel balance report</translation>
    </message>
    <message>
        <source>勢力バランス報告</source>
        <translation>Balance report</translation>
    </message>
    <message>
        <source>コンピュータが三君主すべてを受け持つデモ対局 %1 局の結果です。</source>
        <translation>The results of %1 demo games, the computer playing all three lords.</translation>
    </message>
    <message>
        <source>年</source>
        <translation> AD</translation>
    </message>
    <message>
        <source>平均の統一年</source>
        <translation>Mean year of unification</translation>
    </message>
    <message>
        <source>統一年の中央値</source>
        <translation>Median year of unification</translation>
    </message>
    <message>
        <source>局</source>
        <translation> games</translation>
    </message>
    <message>
        <source>14州すべてを手にした君主の勝ち。横線は95%信頼区間（Wilson法）。未決着は最大年数までに統一されなかった対局。</source>
        <translation>A lord wins by holding all 14 provinces. The whiskers are 95% confidence intervals (Wilson). Unfinished games were not unified within the most years.</translation>
    </message>
    <message>
        <source>統一の年</source>
        <translation>Year of unification</translation>
    </message>
    <message>
        <source>統一された対局はありません。</source>
        <translation>No game was unified.</translation>
    </message>
    <message>
        <source>天下統一の成った年ごとの対局数（色は統一した君主）。平均 %1年、中央値 %2年、最も早い統一 %3年。</source>
        <translation>Games by the year China was unified (the colour is the lord who unified it). Mean %1, median %2, earliest %3.</translation>
    </message>
    <message>
        <source>統一年の分布</source>
        <translation>Distribution of the years of unification</translation>
    </message>
    <message>
        <source>毎年の春、年が改まった時に各勢力が持つ州の数。線は中央値、帯は10%から90%までの範囲。終わった対局は終局時の州数のまま数えます。</source>
        <translation>The provinces each side holds every spring, as the new year begins. The line is the median, the band the range from 10% to 90%. A game that has ended counts with the provinces it ended with.</translation>
    </message>
    <message>
        <source>記録がありません。</source>
        <translation>Nothing was recorded.</translation>
    </message>
    <message>
        <source>図は%1年まで（続いている対局が5%を切った後は変わらないため）。最も長い対局は%2年まで。</source>
        <translation>The chart goes to %1 (once fewer than 5% of the games are still going, it no longer changes). The longest game went to %2.</translation>
    </message>
    <message>
        <source>対局の長さ</source>
        <translation>Length of the games</translation>
    </message>
    <message>
        <source>1局のターン数（1ターンは1州の手番、14ターンで1季節）。平均 %1、中央値 %2、全 %3 ターン。</source>
        <translation>Turns per game (a turn is one province&apos;s move; 14 turns make a season). Mean %1, median %2, %3 turns in all.</translation>
    </message>
    <message>
        <source>ターン数の分布</source>
        <translation>Distribution of the turns per game</translation>
    </message>
    <message>
        <source>実行条件</source>
        <translation>The run</translation>
    </message>
    <message>
        <source>%1 が作成。この頁は一つのファイルで完結し、スクリプトも外部の読み込みもありません。</source>
        <translation>Made by %1. This page is one file, complete in itself, with no scripts and nothing loaded from elsewhere.</translation>
    </message>
    <message>
        <source>%1の勝率</source>
        <translation>%1&apos;s share of wins</translation>
    </message>
</context>
<context>
    <name>Restart</name>
    <message>
        <source>保存先がありません。</source>
        <translation>There is nowhere to save.</translation>
    </message>
    <message>
        <source>ゲームの続きを保存できなかったため、再起動しません。
</source>
        <translation>Your game could not be saved, so Tarnel will not restart.
</translation>
    </message>
    <message>
        <source>ゲームを再起動できませんでした。
</source>
        <translation>Tarnel could not be restarted.
</translation>
    </message>
    <message>
        <source>このゲームは保存されていないため、再起動するとゲームが失われます。再起動せずにこのまま続けます。
新しい設定は次に起動したときから使われます。</source>
        <translation>This game is not saved, so a restart would lose it. Tarnel goes on without restarting.
The new settings take effect the next time Tarnel starts.</translation>
    </message>
</context>
<context>
    <name>SaveTexts</name>
    <message>
        <source>ファイルが空です。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Tarnel の保存ファイルではありません。</source>
        <translation>It is not a game saved by Tarnel.</translation>
    </message>
    <message>
        <source>この版の Tarnel では読めない形式（版 %1）です。</source>
        <translation>This version of Tarnel cannot read its format (version %1).</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています。</source>
        <translation>The file is cut short.</translation>
    </message>
    <message>
        <source>「%1」の行が長すぎます。</source>
        <translation>The line “%1” is too long.</translation>
    </message>
    <message>
        <source>「%1」の行があるべきところに「%2」があります。</source>
        <translation>“%2” stands where the line “%1” should be.</translation>
    </message>
    <message>
        <source>「%1」の行の数が足りません。</source>
        <translation>The line “%1” has too few numbers.</translation>
    </message>
    <message>
        <source>「%1」の行の数が多すぎます。</source>
        <translation>The line “%1” has too many numbers.</translation>
    </message>
    <message>
        <source>「%1」の行に余分な値があります。</source>
        <translation>The line “%1” has values it should not have.</translation>
    </message>
    <message>
        <source>「%1」は数ではありません。</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>「%1」の番号が %2 です（%3 のはずです）。</source>
        <translation>“%1” is numbered %2 (it should be %3).</translation>
    </message>
    <message>
        <source>値 %1 が %2～%3 の外です。</source>
        <translation>The value %1 is outside %2 to %3.</translation>
    </message>
    <message>
        <source>「%1」の値 %2 は 0 か 1 のはずです。</source>
        <translation>The value %2 of “%1” should be 0 or 1.</translation>
    </message>
    <message>
        <source>色 %1 はどの君主の色でもありません。</source>
        <translation>Colour %1 is no lord&apos;s colour.</translation>
    </message>
    <message>
        <source>顔の指定が正しくありません。</source>
        <translation>A face is given wrongly.</translation>
    </message>
    <message>
        <source>文字列に制御文字があります。</source>
        <translation>A text holds a control character.</translation>
    </message>
    <message>
        <source>文字列の「\」の使い方が正しくありません。</source>
        <translation>A text uses “\” wrongly.</translation>
    </message>
    <message>
        <source>文字列が UTF-8 ではありません。</source>
        <translation>A text is not UTF-8.</translation>
    </message>
    <message>
        <source>文字列が長すぎます。</source>
        <translation>A text is too long.</translation>
    </message>
    <message>
        <source>名前か年表の行の中に改行があります。</source>
        <translation>A name or a chronicle line holds a line break.</translation>
    </message>
    <message>
        <source>乱数の状態が保存されていません。</source>
        <translation>The state of the random draws was not saved.</translation>
    </message>
    <message>
        <source>乱数の状態が正しくありません。</source>
        <translation>The state of the random draws is wrong.</translation>
    </message>
    <message>
        <source>終わりの行のあとに続きがあります。</source>
        <translation>Something follows the last line.</translation>
    </message>
    <message>
        <source>ゲームの決まりでは起こりえない値があります。</source>
        <translation>A value is one the game&apos;s rules never give.</translation>
    </message>
    <message>
        <source>コマンドボタンの状態が番に合いません。</source>
        <translation>The command buttons do not fit the turn.</translation>
    </message>
    <message>
        <source>コンピューターの番の状態が番に合いません。</source>
        <translation>The computer&apos;s turn does not fit the turn.</translation>
    </message>
    <message>
        <source>表示欄の国の名前が正しくありません。</source>
        <translation>A province&apos;s name in the panel is wrong.</translation>
    </message>
    <message>
        <source>「%1」という文はありません。</source>
        <translation>There is no sentence “%1”.</translation>
    </message>
    <message>
        <source>文の引数の数 %1 が正しくありません。</source>
        <translation>A sentence has the wrong number of arguments (%1).</translation>
    </message>
    <message>
        <source>文の引数が正しくありません。</source>
        <translation>A sentence has a wrong argument.</translation>
    </message>
    <message>
        <source>読み込めない内容があります。</source>
        <translation>Something in it cannot be read.</translation>
    </message>
    <message>
        <source>前回の続きは新しい版の Tarnel で保存されたもので、この版では遊べません。
%1
このファイルはそのまま残してあります。
新しいゲームを始めて、このファイルを新しいゲームで置き換えますか？
「いいえ」を選ぶと、ファイルを残したままゲームを終わります。</source>
        <translation>Your last game was saved by a newer version of Tarnel and cannot be played in this one.
%1
The file is left as it is.
Start a new game, which will replace this file?
Choose No to quit and keep the file.</translation>
    </message>
    <message>
        <source>ゲームの続きを保存するフォルダーの場所に%1があります。
%2
このゲームは保存されません。</source>
        <translation>A %1 stands where the folder for saved games should be.
%2
This game will not be saved.</translation>
    </message>
    <message>
        <source>ゲームの続きを保存するフォルダーを使えませんでした。
%1
%2
このゲームは保存されず、前回の続きも読み込みません。</source>
        <translation>The folder for saved games could not be used.
%1
%2
This game will not be saved, and your last game is not read.</translation>
    </message>
    <message>
        <source>Tarnel はすでに開いています。
開いているウィンドウをお使いください。</source>
        <translation>Tarnel is already running.
Please use its open window.</translation>
    </message>
    <message>
        <source>ゲームの続きを保存できませんでした。<byte value="xd"/>
</source>
        <translation>Your game could not be saved.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>保存先：</source>
        <translation>File: </translation>
    </message>
    <message>
        <source>ゲームを終える前に、続きを保存できませんでした。
%1
保存先：%2</source>
        <translation>Your game could not be saved before it ended.
%1
File: %2</translation>
    </message>
    <message>
        <source>ゲームの記録が正しくありません。</source>
        <translation>The game&apos;s record is not right.</translation>
    </message>
    <message>
        <source>Tarnel の記録ではありません。</source>
        <translation>This is not a record of Tarnel.</translation>
    </message>
    <message>
        <source>この版の Tarnel では読めない形式の記録です。</source>
        <translation>This version of Tarnel cannot read a record of this form.</translation>
    </message>
    <message>
        <source>Tarnel が書く記録の行ではありません。</source>
        <translation>This line is not one Tarnel writes in a record.</translation>
    </message>
    <message>
        <source>記録が途中で切れています。</source>
        <translation>The record is cut short.</translation>
    </message>
    <message>
        <source>記録がゲームの最初の番から始まっていません。</source>
        <translation>The record does not begin at the game&apos;s first turn.</translation>
    </message>
    <message>
        <source>ゲームが記録のとおりに進みません。</source>
        <translation>The game does not go as the record says.</translation>
    </message>
    <message>
        <source>記録のゲームはもう終わっています。</source>
        <translation>The recorded game is over: there is nothing to go on with.</translation>
    </message>
    <message>
        <source>%1 行目：</source>
        <translation>Line %1: </translation>
    </message>
</context>
<context>
    <name>SavedGameStart</name>
    <message>
        <source>前回の続きを読み込めませんでした。
</source>
        <translation>Your last game could not be read.
</translation>
    </message>
    <message>
        <source>このファイルを移せませんでした。</source>
        <translation>The file could not be moved aside.</translation>
    </message>
    <message>
        <source>このファイルは %1 に移しました。</source>
        <translation>The file was moved to %1.</translation>
    </message>
    <message>
        <source>
新しいゲームを始めます。</source>
        <translation>
A new game begins.</translation>
    </message>
    <message>
        <source>前回の続きから遊びますか？
</source>
        <translation>Continue your last game?
</translation>
    </message>
    <message>
        <source>前回のゲームの記録を保存できませんでした。
</source>
        <translation>The replay of your last game could not be kept.
</translation>
    </message>
    <message>
        <source>このゲームの記録を保存できませんでした。
</source>
        <translation>The record of this game could not be kept.
</translation>
    </message>
    <message>
        <source>前回の続きから遊びます。ただし、保存されていたゲームの記録が壊れていたため（%1 の %2 行目）、このゲームは最初から再生できません。</source>
        <translation>The game goes on where it was left. Its record was damaged (%1, line %2), so this game cannot be replayed from its start.</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>秋</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <source>冬</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>春</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>夏</source>
        <translation>Summer</translation>
    </message>
</context>
<context>
    <name>SeasonLabel</name>
    <message>
        <source>秋</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <source>冬</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>春</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>夏</source>
        <translation>Summer</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>設定ファイルを読めないため、%1 に移しました。</source>
        <translation>The settings file could not be read; it was moved to %1.</translation>
    </message>
</context>
<context>
    <name>SettingsControl</name>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>色覚に配慮</source>
        <translation>Colour-blind safe</translation>
    </message>
    <message>
        <source>画面の大きさ</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>環境変数 QT_SCALE_FACTOR が大きさを決めています。</source>
        <translation>The environment variable QT_SCALE_FACTOR sets the size.</translation>
    </message>
    <message>
        <source>進行速度</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>相手</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>原作</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>手強い</source>
        <translation>Tough</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>最速</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>地名</source>
        <translation>Province names</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。
%1
この設定は今回だけ使います。</source>
        <translation>The settings could not be saved.
%1
They hold for this run only.</translation>
    </message>
    <message>
        <source>設定ファイルを読めなかったため、%1 に移して、新しい設定ファイルに保存しました。</source>
        <translation>The settings file could not be read, so it was moved to %1 and the settings were saved in a new file.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tarnel - 設定</source>
        <translation>Tarnel - Settings</translation>
    </message>
    <message>
        <source>O  K</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WarChart</name>
    <message>
        <source>%1：%2国、兵 %3</source>
        <translation>%1: %2 provinces, %3 troops</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>支配国数</source>
        <translation>Provinces held</translation>
    </message>
    <message>
        <source>総兵力</source>
        <translation>Troops in all</translation>
    </message>
    <message>
        <source>現在&#x3000;%1年%2</source>
        <translation>Now: %2 %1</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>空き国</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Tarnel - 戦況グラフ</source>
        <translation>Tarnel - War chart</translation>
    </message>
</context>
<context>
    <name>WindowReplay</name>
    <message>
        <source>記録を再生できません。</source>
        <translation>The replay cannot go on.</translation>
    </message>
    <message>
        <source>記録を読み込めませんでした。
%1
</source>
        <translation>The record could not be read.
%1
</translation>
    </message>
    <message>
        <source>記録再生</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>この記録は別の版の Tarnel（%1）で作られました。この版の規則では同じゲームになりません。</source>
        <translation>This record was made by another version of Tarnel (%1). Under this version&apos;s rules it is not the same game.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ゲームの画像を読み込めませんでした。
%1
%2</source>
        <translation>The game&apos;s pictures could not be read.
%1
%2</translation>
    </message>
    <message>
        <source>HOME が空です。</source>
        <translation>HOME is empty.</translation>
    </message>
    <message>
        <source>記録はここまでです。</source>
        <translation>The record ends here.</translation>
    </message>
    <message>
        <source>記録を再生できませんでした。
%1</source>
        <translation>The replay could not be started.
%1</translation>
    </message>
</context>
</TS>
