// MainWindow as the player sees it: its layout, the painted map, keys, presses on
// the icons and the links.

#include <QListWidget>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "ui/Pace.h"
#include "ui/Style.h"
#include "world/WorldRules.h"

namespace tarnel::ui::testing {
namespace {

// Looks the control up by object name among all the window's descendants; a missing name records a
// failure tagged with that name but still returns null to the caller.
QWidget* Control(QWidget* window, const char* name) {
  QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Yields an empty string when the control is missing or is not a QLabel, so such a case surfaces
// as a text mismatch in the caller's expectation.
QString TextOf(QWidget* window, const char* name) {
  auto* label = qobject_cast<QLabel*>(Control(window, name));
  return label ? label->text() : QString();
}

// Equal minimum and maximum sizes of 700 by 460 pin the window to one size; together with the
// missing maximize hint the player cannot enlarge it.
TEST_F(MainWindowTest, WindowIsAFixedTarnelWindowWithoutMaximize) {
  Build(std::make_unique<SeededRandom>(1));
  EXPECT_EQ(mainWindow->windowTitle(), "Tarnel");
  EXPECT_EQ(mainWindow->minimumSize(), QSize(700, 460));
  EXPECT_EQ(mainWindow->maximumSize(), QSize(700, 460));
  const Qt::WindowFlags flags = mainWindow->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(mainWindow->windowIcon().isNull());
  EXPECT_EQ(mainWindow->palette().color(QPalette::Window), QColor(255, 255, 192));
}

// Geometry is in the main window's coordinates; Shape1 and Shape2 start zero wide, and only their
// height and left edge are fixed here.
TEST_F(MainWindowTest, EveryControlAtItsPlaceAndSize) {
  Build(std::make_unique<SeededRandom>(1));
  const std::vector<std::pair<const char*, QRect>> layout = {
      {"List1", {8, 72, 481, 62}},         {"Command1_0", {0, 408, 63, 52}},
      {"Command1_3", {186, 408, 63, 52}},  {"Command1_7", {434, 408, 63, 52}},
      {"Command2_0", {296, 128, 32, 32}},  {"Command2_6", {400, 240, 32, 32}},
      {"Command2_13", {352, 304, 32, 32}}, {"Shape3_6", {96, 8, 17, 17}},
      {"Shape3_9", {184, 40, 17, 17}},     {"Shape3_5", {104, 16, 89, 33}},
      {"Shape1", {584, 312, 0, 41}},       {"Shape2", {584, 384, 0, 41}},
      {"ImageK_2", {528, 288, 48, 64}},    {"ImageK_3", {528, 360, 48, 64}},
      {"LabelKUNI", {528, 264, 145, 17}},  {"Shape3_11", {504, 248, 17, 17}},
      {"Shape3_14", {680, 432, 17, 17}},   {"Shape3_10", {512, 256, 177, 185}},
      {"Shape3_1", {504, 8, 17, 17}},      {"Shape3_4", {680, 224, 17, 17}},
      {"Label9_0", {560, 128, 41, 25}},    {"Label9_6", {640, 176, 41, 25}},
      {"Label12", {578, 72, 108, 21}},     {"Label11", {528, 24, 145, 17}},
      {"Line2", {520, 120, 161, 1}},       {"ImageK_0", {528, 48, 48, 64}},
      {"Image1_0", {320, 8, 72, 32}},      {"Image1_1", {216, 8, 96, 32}},
      {"Shape3_0", {512, 16, 177, 217}},   {"ShapeTrg", {296, 128, 33, 33}},
  };
  // Each failure is tagged with the control's name, so one wrong rectangle does not hide which
  // control it was.
  for (const auto& [name, rect] : layout)
    EXPECT_EQ(Control(mainWindow.get(), name)->geometry(), rect) << name;
  // Labels sized to their text keep their top-left corner.
  for (const auto& [name, at] :
       std::vector<std::pair<const char*, QPoint>>{{"Label7", {121, 24}},
                                                   {"Label8", {160, 24}},
                                                   {"Label2", {584, 288}},
                                                   {"Label3", {584, 360}},
                                                   {"Label10_0", {528, 136}},
                                                   {"Label10_6", {608, 184}}})
    EXPECT_EQ(Control(mainWindow.get(), name)->pos(), at) << name;
}

TEST_F(MainWindowTest, StartingTextsColoursAndFonts) {
  Build(std::make_unique<SeededRandom>(1));
  const QStringList captions = {"耕地開発", "城街造", "兵　備",   "訓　練",
                                "武　備",   "糧購入", "領内視察", "無行動"};
  // Before any game starts, all eight command buttons carry their captions but stay disabled.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(mainWindow->command1(k)->text(), captions[k]);
    EXPECT_FALSE(mainWindow->command1(k)->isEnabled());
  }
  const QStringList valueCaptions = {"産", "城街", "糧", "金", "兵", "訓練", "武備"};
  const QList<QColor> valueColours = {{0, 128, 128}, {0, 128, 128}, {0, 0, 255}, {0, 0, 255},
                                      {255, 0, 0},   {255, 0, 0},   {255, 0, 0}};
  // The value label Label9_i and its caption Label10_i share the index i; the byte arrays are
  // passed where the helpers take a const char* name.
  for (int i = 0; i < 7; ++i) {
    const QByteArray value = QStringLiteral("Label9_%1").arg(i).toLatin1();
    const QByteArray caption = QStringLiteral("Label10_%1").arg(i).toLatin1();
    EXPECT_EQ(TextOf(mainWindow.get(), value), "--");
    EXPECT_EQ(TextOf(mainWindow.get(), caption), valueCaptions[i]);
    auto* label = qobject_cast<QLabel*>(Control(mainWindow.get(), value));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), valueColours[i]) << i;
    EXPECT_EQ(label->font().pixelSize(), 21);
    EXPECT_TRUE(label->font().bold());
  }
  EXPECT_EQ(TextOf(mainWindow.get(), "Label12"), "----");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label2"), "----");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label3"), "----");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label11"), "");
  EXPECT_EQ(TextOf(mainWindow.get(), "LabelKUNI"), "");
  auto* kuni = qobject_cast<QLabel*>(Control(mainWindow.get(), "LabelKUNI"));
  EXPECT_EQ(kuni->palette().color(QPalette::Window), QColor(192, 0, 0));
  EXPECT_EQ(kuni->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(kuni->autoFillBackground());
  EXPECT_EQ(kuni->font().pixelSize(), 16);
  EXPECT_EQ(Control(mainWindow.get(), "Label7")->font().pixelSize(), 19);
  EXPECT_EQ(Control(mainWindow.get(), "Label2")->font().pixelSize(), 15);
  EXPECT_EQ(Control(mainWindow.get(), "Label2")->font().family(), "ＭＳ Ｐゴシック");
  // With the default timing, Timer2 runs at 300 ms from the start, while Timer1 is set to 100 ms
  // but stays stopped until a computer turn needs it.
  EXPECT_FALSE(mainWindow->list1()->isVisible());
  EXPECT_TRUE(mainWindow->timer2().isActive());
  EXPECT_EQ(mainWindow->timer2().interval(), 300);
  EXPECT_FALSE(mainWindow->timer1().isActive());
  EXPECT_EQ(mainWindow->timer1().interval(), 100);
}

TEST_F(MainWindowTest, ControlsLieFrontToBackAsLaidOut) {
  Build(std::make_unique<SeededRandom>(1));
  // Front first; each must lie in front of every later one.
  const std::vector<const char*> order = {
      "List1",    "Command1_0", "Command1_7", "Command2_0", "Command2_13", "Label7",
      "Label8",   "Shape3_6",   "Shape3_5",   "Shape1",     "Shape2",      "Label2",
      "Label3",   "ImageK_2",   "ImageK_3",   "LabelKUNI",  "Shape3_11",   "Shape3_10",
      "Shape3_1", "Label9_0",   "Label10_0",  "Label12",    "Label11",     "Line2",
      "ImageK_0", "Image1_0",   "Image1_1",   "Shape3_0",   "ShapeTrg"};
  // A parent's children list runs back to front, so a control drawn in front has the larger index.
  const QObjectList& stack = mainWindow->children();  // back to front
  // Checking each adjacent pair is enough, since the order then holds across the whole list; the i
  // + 1 bound also keeps an empty list from underflowing.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    const auto front = stack.indexOf(Control(mainWindow.get(), order[i]));
    const auto back = stack.indexOf(Control(mainWindow.get(), order[i + 1]));
    EXPECT_GT(front, back) << order[i] << " in front of " << order[i + 1];
  }
}

TEST_F(MainWindowTest, StartUpPaintsOwnersColoursAndFillsTheLabels) {
  // All random draws are 0, so every run starts the same game with province 1 on the move.
  StartAsLordOneOnItsTurn();
  const QImage& map = mainWindow->map().image();
  // Seeds are indexed from 0 and provinces from 1, hence p - 1; each seed pixel lies inside its
  // own region, which is filled with the owner's colour.
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const Rgb colour = LordColor(game->world().province(p).owner);
    EXPECT_EQ(map.pixel(kSeeds[std::size_t(p - 1)]),
              qRgb(colour.red(), colour.green(), colour.blue()))
        << "province " << p;
  }
  // Four fixed expectations spell out the loop's result for one neutral province and three owned
  // ones, so a wrong owner table fails with a plain colour.
  EXPECT_EQ(map.pixel(kSeeds[0]), qRgb(0, 0, 255));  // 魏, 曹操's blue
  EXPECT_EQ(map.pixel(kSeeds[9]), qRgb(0, 255, 0));  // 荊州, 劉備's green
  EXPECT_EQ(map.pixel(kSeeds[6]), qRgb(255, 0, 0));  // 呉, 孫権's red
  EXPECT_EQ(map.pixel(kSeeds[2]), qRgb(255, 255, 255));  // 長安, neutral
  // Each tooltip joins the province name and its soldier count; a neutral province shows 0.
  EXPECT_EQ(mainWindow->command2(0)->toolTip(), "魏　：20");
  EXPECT_EQ(mainWindow->command2(2)->toolTip(), "長安：0");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label7"), "210");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label8"), "春");
  // The chronicle starts with a single heading line for the first year, already selected.
  ASSERT_EQ(mainWindow->list1()->count(), 1);
  EXPECT_EQ(mainWindow->list1()->item(0)->text(), "*** 210 ***");
  EXPECT_EQ(mainWindow->list1()->currentRow(), 0);
  // The player's first turn: 魏's panel, the marker on its icon, buttons on.
  EXPECT_EQ(TextOf(mainWindow.get(), "Label11"), "魏　");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label12"), "曹操");
  EXPECT_EQ(TextOf(mainWindow.get(), "Label9_1"), "20");
  // The marker is placed exactly on the icon of the province whose turn it is.
  EXPECT_EQ(mainWindow->shapeTrg()->pos(), mainWindow->command2(0)->pos());
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(mainWindow->command1(k)->isEnabled());
  // Timer1 only drives computer turns, so it stays stopped while the player decides.
  EXPECT_FALSE(mainWindow->timer1().isActive());
}

TEST_F(MainWindowTest, KeysReachTheGameWhicheverControlHasTheFocus) {
  StartAsLordOneOnItsTurn();
  // The focus sits on a command button so the keys must be caught at window level, not only when
  // the window itself has focus.
  QWidget* focus = mainWindow->command1(3);
  focus->setFocus();

  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool chronicleShown;
  };
  // Ctrl+L alone toggles the chronicle; Shift or Alt held as well, or no Ctrl, does nothing.
  for (const Case& c :
       std::vector<Case>{{Qt::Key_L, Qt::NoModifier, false},
                         {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, false},
                         {Qt::Key_L, Qt::ControlModifier | Qt::AltModifier, false},
                         {Qt::Key_L, Qt::ControlModifier, true},
                         {Qt::Key_L, Qt::ControlModifier, false}}) {
    // The cases are cumulative: the fourth shows the chronicle and the fifth hides it again; the
    // modifiers are printed as an int when a case fails.
    SendKey(focus, c.key, c.modifiers);
    EXPECT_EQ(mainWindow->list1()->isVisible(), c.chronicleShown) << c.modifiers.toInt();
  }

  // Extra Shift or Alt with Ctrl makes these keys do nothing, so no file is written yet.
  SendKey(focus, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  SendKey(focus, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(platform.written.empty());
  // Ctrl+P writes the chronicle and Ctrl+D the roster; the second is sent to the list to show the
  // focus does not matter, and the fake platform records each write as a name and its lines.
  SendKey(focus, Qt::Key_P, Qt::ControlModifier);
  SendKey(mainWindow->list1(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(platform.written.size(), 2u);
  EXPECT_EQ(platform.written[0].first, "P2405171435.txt");
  EXPECT_EQ(platform.written[0].second, std::vector<std::string>{"*** 210 ***"});
  // Only the leading letter of the roster's file name is checked.
  EXPECT_EQ(platform.written[1].first.substr(0, 1), "D");
  EXPECT_EQ(platform.written[1].second.front(), "01曹操16097");
}

TEST_F(MainWindowTest, FunctionKeysPressOnlyEnabledButtonsWithAnyModifiers) {
  StartAsLordOneOnItsTurn();
  // No gold in 魏: only 領内視察 and 無行動 stay enabled.
  game->world().province(1).gold = 0;
  // Indices 6 and 7 are the last two command buttons; overriding the enabled states makes F1 hit a
  // disabled button.
  std::array<bool, 8> buttons{false, false, false, false, false, false, true, true};
  game->SetCommandButtons(buttons);
  // F1 maps to a disabled button and F9 to no button at all, so the moved count keeps its starting
  // 1 and no message appears.
  SendKey(mainWindow.get(), Qt::Key_F1, Qt::NoModifier);
  SendKey(mainWindow.get(), Qt::Key_F9, Qt::NoModifier);
  EXPECT_EQ(MovedProvinces(), 1);
  EXPECT_TRUE(messages.empty());

  // F8 with Shift held still presses 無行動: the turn passes to 洛陽.
  SendKey(mainWindow->list1(), Qt::Key_F8, Qt::ShiftModifier);
  EXPECT_EQ(MovedProvinces(), 2);
  EXPECT_EQ(game->world().currentProvince, 2);
  EXPECT_EQ(TextOf(mainWindow.get(), "Label11"), "洛陽");
}

TEST_F(MainWindowTest, PressesOnTheIconsAreOrdersOrReports) {
  StartAsLordOneOnItsTurn();
  // Any button but the left one: the report, and the turn stays.
  SendPress(mainWindow->command2(3), Qt::RightButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith("許昌 (曹操領)\n")) << messages[0].toStdString();
  SendPress(mainWindow->command2(2), Qt::MiddleButton);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[1].startsWith("長安 (領)\n"));
  EXPECT_TRUE(messages[1].endsWith(" 兵：0 錬：0 備：0"));
  // A release alone orders nothing.
  SendPress(mainWindow->command2(6), Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_EQ(messages.size(), 2u);
  // The left button on a province that is no neighbour of 魏.
  SendPress(mainWindow->command2(6), Qt::LeftButton);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2], "隣接国 ではありません");
  EXPECT_EQ(MovedProvinces(), 1);

  // A transfer into the own neighbour 洛陽 ends the turn.
  SendPress(mainWindow->command2(1), Qt::LeftButton);
  EXPECT_EQ(MovedProvinces(), 2);
}

// The pace hurries the computer, not what the player asked to read: his
// report stays its three seconds at 最速; the computer's messages do not.
TEST_F(MainWindowTest, AReportThePlayerAskedForKeepsItsThreeSecondsAtAnyPace) {
  StartAsLordOneOnItsTurn();
  // The pace is global, so it is set back to Standard at the end, lest it leak into later tests.
  SetPace(Pace::Fastest);
  std::vector<int> intervals;
  onMessage = [&] {
    // The message window's own close timer shows how long each message would stay on screen.
    intervals.push_back(messageWindow->timer1().interval());
    messageWindow->command1()->click();
  };
  SendPress(mainWindow->command2(3), Qt::RightButton);  // the report of 許昌
  view->ShowMessage("x", 0, Picture(), true);  // a message of the game's own
  SetPace(Pace::Standard);
  // The asked-for report keeps the full auto-close time at Fastest, while the game's own message
  // is cut to 750 ms.
  EXPECT_EQ(intervals, (std::vector<int>{MessageWindow::kAutoCloseMs, 750}));
}

TEST_F(MainWindowTest, IconsDoNothingOnAComputerTurn) {
  // A 60-second Timer1 interval means no computer tick fires, so the game sits on a computer turn
  // throughout.
  Build(std::make_unique<SeededRandom>(7), {60000, 300});  // no tick comes during the test
  game->Start(kDemoPlayer - 1);
  // Starting as the demo player hands every turn to the computer, so Timer1 is running.
  EXPECT_TRUE(mainWindow->timer1().isActive());
  SendPress(mainWindow->command2(3), Qt::RightButton);
  SendPress(mainWindow->command2(1), Qt::LeftButton);
  // A report press, an order press and a function key all do nothing while the computer plays.
  SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(MovedProvinces(), 1);
}

TEST_F(MainWindowTest, LinkPicturesOpenThePagesInTheProgramsFolder) {
  // A copy of the game installed on this machine (/usr/share/tarnel) would
  // answer for the pages the test folder lacks: no data folders but its own.
  const QTemporaryDir noData;
  // The old values are saved so both variables can be put back after the clicks.
  const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS"), dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_DIRS", noData.path().toUtf8());
  qputenv("XDG_DATA_HOME", noData.path().toUtf8());
  Build(std::make_unique<SeededRandom>(1));
  Click(Control(mainWindow.get(), "Image1_0"));
  Click(Control(mainWindow.get(), "Image1_1"));
  // Restoring before the assertions keeps a failed ASSERT, which returns from the test, from
  // leaving the variables changed.
  qputenv("XDG_DATA_DIRS", dataDirs);
  qputenv("XDG_DATA_HOME", dataHome);
  ASSERT_EQ(opened.size(), 2u);
  // The fixture's document opener only records paths, so nothing is really opened; both pages are
  // looked up beside the test executable.
  EXPECT_EQ(opened[0], QCoreApplication::applicationDirPath() + "/vorak.htm");
  EXPECT_EQ(opened[1], QCoreApplication::applicationDirPath() + "/kelto.htm");
}

TEST_F(MainWindowTest, MarkerStaysBehindTheIconAndBlinksOnThePlayersTurn) {
  StartAsLordOneOnItsTurn();
  const QObjectList& stack = mainWindow->children();
  // A lower index puts the marker behind the icon, whose transparent middle lets it show through.
  EXPECT_LT(stack.indexOf(mainWindow->shapeTrg()), stack.indexOf(mainWindow->command2(0)));
  const bool before = mainWindow->shapeTrg()->shown();
  // Each blink flips the marker's visibility, so two blinks bring it back to where it was.
  game->BlinkMarker();
  EXPECT_NE(mainWindow->shapeTrg()->shown(), before);
  game->BlinkMarker();
  EXPECT_EQ(mainWindow->shapeTrg()->shown(), before);
}

}  // namespace
}  // namespace tarnel::ui::testing
