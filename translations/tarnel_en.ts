<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <source>空き国</source>
        <translation>No lord</translation>
    </message>
    <message>
        <source>産</source>
        <translation>Farmland</translation>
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
        <translation>Soldiers</translation>
    </message>
    <message>
        <source>訓練</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>武備</source>
        <translation>Arms</translation>
    </message>
    <message>
        <source>番の国の産（耕地）</source>
        <translation>The province&apos;s farmland</translation>
    </message>
    <message>
        <source>番の国の城街</source>
        <translation>The province&apos;s town</translation>
    </message>
    <message>
        <source>番の国の糧</source>
        <translation>The province&apos;s food</translation>
    </message>
    <message>
        <source>番の国の金</source>
        <translation>The province&apos;s gold</translation>
    </message>
    <message>
        <source>番の国の兵</source>
        <translation>The province&apos;s soldiers</translation>
    </message>
    <message>
        <source>番の国の訓練</source>
        <translation>The province&apos;s training</translation>
    </message>
    <message>
        <source>番の国の武備</source>
        <translation>The province&apos;s arms</translation>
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
        <translation>Rest</translation>
    </message>
    <message>
        <source>F1&#x3000;耕地を開発して産を上げます。秋の収穫が増えます。</source>
        <translation>F1  Develops farmland. The autumn harvest grows.</translation>
    </message>
    <message>
        <source>F2&#x3000;城と街を造って城街を上げます。秋の税が増えます。</source>
        <translation>F2  Builds up the castle and town. The autumn taxes grow.</translation>
    </message>
    <message>
        <source>F3&#x3000;兵を集めます。</source>
        <translation>F3  Recruits soldiers.</translation>
    </message>
    <message>
        <source>F4&#x3000;兵を訓練します。</source>
        <translation>F4  Trains the soldiers.</translation>
    </message>
    <message>
        <source>F5&#x3000;武器をそろえて武備を上げます。</source>
        <translation>F5  Buys weapons to raise the arms.</translation>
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
        <translation>F8  Ends the turn doing nothing.</translation>
    </message>
    <message>
        <source>兵 </source>
        <translation>soldiers </translation>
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
        <translation>Choose your lord. Ctrl+Enter plays the demo.</translation>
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
        <translation>Choose who acts. F1 to F11 choose.</translation>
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
    <name>Form1</name>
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
        <translation>Train</translation>
    </message>
    <message>
        <source>武&#x3000;備</source>
        <translation>Arm</translation>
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
        <translation>Rest</translation>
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
        <translation>Men</translation>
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
        <translation>No lord</translation>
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
    <name>Form2</name>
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
    <name>Form3</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Nobody</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>%1 という者が %2 の配下に加わりました</source>
        <translation>A man named %1 has joined %2</translation>
    </message>
    <message>
        <source>%1(%2の子)が %3 の配下に加わりました</source>
        <translation>%1 (child of %2) has joined %3</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
政%2 武%3</source>
        <translation>%1<byte value="xd"/>
P%2 W%3</translation>
    </message>
    <message>
        <source>誰に実行させますか？</source>
        <translation>Who shall do it?</translation>
    </message>
    <message>
        <source>誰に攻め込ませますか？</source>
        <translation>Who shall lead the attack?</translation>
    </message>
    <message>
        <source>誰に防戦せますか？</source>
        <translation>Who shall defend?</translation>
    </message>
    <message>
        <source>%1(%2軍)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1(%2軍)が%3 に攻め込みました</source>
        <translation>%1 (%2) has invaded %3</translation>
    </message>
    <message>
        <source>%1(%2軍) は敗れ、%3(%4軍) に斬られました</source>
        <translation>%1 (%2) was defeated and slain by %3 (%4)</translation>
    </message>
    <message>
        <source>%1(%2軍) %3 を攻略する</source>
        <translation>%1 (%2) takes %3</translation>
    </message>
    <message>
        <source>隣接国 ではありません</source>
        <translation>Not a neighbouring province</translation>
    </message>
    <message>
        <source>兵 が少なすぎます</source>
        <translation>Too few soldiers</translation>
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
 Men %7 Drill %8 Arms %9</translation>
    </message>
    <message>
        <source>%1 は降伏しました。国は滅びました・・・</source>
        <translation>%1 has surrendered. The realm has fallen...</translation>
    </message>
    <message>
        <source>%1(%2 配下) 死す</source>
        <translation>%1 (serving %2) has died</translation>
    </message>
    <message>
        <source>%1(%2 の子) が継ぎました</source>
        <translation>%1 (child of %2) succeeds</translation>
    </message>
    <message>
        <source>配下の %1 が継ぎました</source>
        <translation>%1, an officer, succeeds</translation>
    </message>
    <message>
        <source>後継者が誰もいません・・・</source>
        <translation>There is no heir...</translation>
    </message>
    <message>
        <source>%1%2は滅亡した</source>
        <translation>%1: the house of %2 has fallen</translation>
    </message>
    <message>
        <source>%1 死す・・・</source>
        <translation>%1 has died...</translation>
    </message>
    <message>
        <source>%1 死す</source>
        <translation>%1 has died</translation>
    </message>
    <message>
        <source>%1(%2の子) 生</source>
        <translation>%1 (child of %2) is born</translation>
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
        <translation>The game could not be saved to go on later.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存先：%1</source>
        <translation>Saved to: %1</translation>
    </message>
    <message>
        <source>%1 は中国を統一しました</source>
        <translation>%1 has united China</translation>
    </message>
    <message>
        <source>%1 は中国を統一しました。<byte value="xd"/>
--デモモード終了--</source>
        <translation>%1 has united China.<byte value="xd"/>
--End of the demo--</translation>
    </message>
    <message>
        <source>おめでとうございます</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <source>ようやく平和が訪れました</source>
        <translation>Peace has come at last</translation>
    </message>
    <message>
        <source>%1 様、万歳！！！</source>
        <translation>Long live %1!!!</translation>
    </message>
    <message>
        <source>ゲームオーバー！</source>
        <translation>Game over!</translation>
    </message>
    <message>
        <source>%1年 %2&#x3000;%3</source>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>%1年 %2&#x3000;デモモード</source>
        <translation>%2 %1, demo mode</translation>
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
    <name>SavedGameStart</name>
    <message>
        <source>前回の続きを読み込めませんでした。
</source>
        <translation>The game saved last time could not be read.
</translation>
    </message>
    <message>
        <source>%1 行目：</source>
        <translation>Line %1: </translation>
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
        <translation>Go on with the game saved last time?
</translation>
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
        <translation>Aut</translation>
    </message>
    <message>
        <source>冬</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>春</source>
        <translation>Spr</translation>
    </message>
    <message>
        <source>夏</source>
        <translation>Sum</translation>
    </message>
</context>
<context>
    <name>WarChart</name>
    <message>
        <source>戦況グラフ</source>
        <translation>War chart</translation>
    </message>
    <message>
        <source>支配国数</source>
        <translation>Provinces held</translation>
    </message>
    <message>
        <source>総兵力</source>
        <translation>Soldiers in all</translation>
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
        <translation>No lord</translation>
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
</context>
</TS>
