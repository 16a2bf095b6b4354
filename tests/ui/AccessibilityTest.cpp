// What a screen reader finds in the windows, read through QAccessible as an
// assistive technology reads it: names, descriptions, roles and actions,
// and names that follow the game as it changes.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "ui/Accessibility.h"
#include "ui/LordSelection.h"
#include "world/Screen.h"

namespace tarnel::ui::testing {
namespace {

// A missing interface fails the test with the widget's object name, and the null pointer is still
// handed back to the caller.
QAccessibleInterface* Reader(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(face, nullptr) << widget->objectName().toStdString();
  return face;
}

// Both read through QAccessible, the way an assistive technology asks, not from the widget's own
// accessibleName.
QString NameOf(QWidget* widget) { return Reader(widget)->text(QAccessible::Name); }
QString DescriptionOf(QWidget* widget) { return Reader(widget)->text(QAccessible::Description); }

// findChild searches every descendant by object name; a missing name fails the expectation and
// returns null.
QWidget* Named(QWidget* window, const QString& name) {
  QWidget* w = window->findChild<QWidget*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

// Every control the reader reaches in a window has a name and a
// description, or is decoration it is told to skip.
void ExpectEveryControlDescribed(QWidget* window) {
  QAccessibleInterface* root = Reader(window);
  EXPECT_FALSE(root->text(QAccessible::Name).isEmpty()) << window->objectName().toStdString();
  int described = 0;
  // Only the window's direct accessible children are walked, so the check covers the controls the
  // reader lists for this window.
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    const QString id = child->object()->objectName();
    auto* widget = qobject_cast<QWidget*>(child->object());
    // Non-widget children and hidden widgets are not counted and need no name.
    if (!widget || widget->isHidden()) continue;  // an empty slot, the hidden chronicle
    // An empty portrait must be marked invisible, so the reader skips it instead of announcing a
    // blank picture.
    if (auto* face = qobject_cast<PortraitLabel*>(widget); face && face->isEmpty()) {
      EXPECT_TRUE(child->state().invisible) << id.toStdString();  // nothing to see
      continue;
    }
    if (dynamic_cast<ShapeWidget*>(widget)) {
      EXPECT_TRUE(child->state().invisible) << id.toStdString();  // decoration: skipped
      continue;
    }
    // An empty name is accepted only for static text; every counted control must still have a
    // description.
    EXPECT_FALSE(child->text(QAccessible::Name).isEmpty() &&
                 child->role() != QAccessible::StaticText)
        << window->objectName().toStdString() << " " << id.toStdString();
    EXPECT_FALSE(child->text(QAccessible::Description).isEmpty())
        << window->objectName().toStdString() << " " << id.toStdString();
    ++described;
  }
  // A window whose controls are all skipped fails here.
  EXPECT_GT(described, 0);
}

TEST(AccessibleNames, ProvinceIconNamesComeFromTheTooltipAndTheOwner) {
  struct Case {
    const char* tooltip;
    const char* owner;
    const char* name;
  };
  const std::vector<Case> cases{{"魏　：20", "曹操", "魏、曹操、兵 20"},
                                {"長安：0", "空き国", "長安、空き国、兵 0"},
                                {"呉　：100", "孫権", "呉、孫権、兵 100"},
                                {"荊州：7", "", "荊州、兵 7"},  // no game: owner unknown
                                {"予章：", "孫権", "予章、孫権"}};
  for (const Case& c : cases)
    EXPECT_EQ(ProvinceIconName(QString::fromUtf8(c.tooltip), QString::fromUtf8(c.owner)),
              QString::fromUtf8(c.name))
        << c.tooltip;
  // Full-width spaces and the line break collapse to single spaces, and a name of blanks alone
  // leaves only the stats.
  EXPECT_EQ(SpokenText(QStringLiteral("曹操　\r\n政9 武7")), QStringLiteral("曹操 政9 武7"));
  EXPECT_EQ(SpokenText(QStringLiteral("　　\r\n政0 武0")), QStringLiteral("政0 武0"));
}

TEST_F(MainWindowTest, MainWindowControlsReadAsTheGameStands) {
  StartAsLordOneOnItsTurn();
  ExpectEveryControlDescribed(mainWindow.get());
  EXPECT_EQ(Reader(mainWindow.get())->role(), QAccessible::Window);
  EXPECT_EQ(Reader(personChooser.get())->role(), QAccessible::Dialog);
  EXPECT_EQ(Reader(messageWindow.get())->role(),
            QAccessible::AlertMessage);  // read out when it appears

  struct Icon {
    int province;
    const char* name;
  };
  // Icons are indexed from zero, so province 1 is command2(0) and province 14 is command2(13).
  for (const Icon& icon : std::vector<Icon>{{1, "魏、曹操、兵 20"},
                                            {3, "長安、空き国、兵 0"},
                                            {10, "荊州、劉備、兵 20"},
                                            {14, "予章、孫権、兵 20"}}) {
    QWidget* widget = mainWindow->command2(icon.province - 1);
    EXPECT_EQ(NameOf(widget), QString::fromUtf8(icon.name));
    EXPECT_EQ(Reader(widget)->role(), QAccessible::Button);
  }

  // Object names map to what the reader speaks at the start: 210年 and 春, with the lord's province,
  // portrait and stock.
  const std::vector<std::pair<const char*, const char*>> names{
      {"Label7", "210年"},   {"Label8", "春"},       {"Label11", "魏"},
      {"Label12", "曹操"},   {"ImageK_0", "曹操"},   {"Label9_0", "産 20"},
      {"Label9_2", "糧 30"}, {"Label9_4", "兵 20"},  {"Image1_0", "説明書"},
      {"List1", "年表"},     {"Command1_2", "兵備"}, {"Command1_7", "無行動"}};
  for (const auto& [control, name] : names)
    EXPECT_EQ(NameOf(Named(mainWindow.get(), control)), QString::fromUtf8(name)) << control;
  // Command button k's description starts with its key, so button 0 reads F1 and button 7 reads
  // F8.
  for (int k = 0; k < 8; ++k)
    EXPECT_TRUE(
        DescriptionOf(mainWindow->command1(k)).startsWith(QStringLiteral("F%1").arg(k + 1)));
  EXPECT_EQ(Reader(Named(mainWindow.get(), "Image1_1"))->role(), QAccessible::Button);
  EXPECT_EQ(Reader(Named(mainWindow.get(), "ImageK_0"))->role(), QAccessible::Graphic);

  // The icon's name follows its tooltip and its owner.
  game->world().province(1).soldiers = 55;
  game->world().province(1).owner = 2;
  RefreshMapLabels(*game);
  EXPECT_EQ(NameOf(mainWindow->command2(0)), QStringLiteral("魏、劉備、兵 55"));
  // Repainting province 10 alone is enough for its name to follow the new owner 0, read as 空き国.
  game->world().province(10).owner = 0;
  PaintProvince(*game, 10);
  EXPECT_EQ(NameOf(mainWindow->command2(9)), QStringLiteral("荊州、空き国、兵 20"));
  game->world().year = 211;
  game->world().season = 4;
  RefreshMapLabels(*game);
  EXPECT_EQ(NameOf(Named(mainWindow.get(), "Label7")), QStringLiteral("211年"));
  EXPECT_EQ(NameOf(Named(mainWindow.get(), "Label8")), QStringLiteral("夏"));
}

TEST_F(MainWindowTest, IconActionsActAsPressesAndMessagesNameTheirPerson) {
  StartAsLordOneOnItsTurn();
  QString text, portrait, window;
  // Runs while the message window is open: reads its texts, checks its controls, then clicks its
  // button to let the game go on.
  onMessage = [&] {
    text = NameOf(messageWindow->labelMsg());
    portrait = NameOf(messageWindow->imageK());
    window = DescriptionOf(messageWindow.get());
    ExpectEveryControlDescribed(messageWindow.get());
    messageWindow->command1()->click();
  };
  auto* actions = Reader(mainWindow->command2(3))->actionInterface();
  ASSERT_NE(actions, nullptr);
  // The message appears only after the event loop runs, so the list is still empty right after the
  // action.
  actions->doAction(QAccessibleActionInterface::showMenuAction());  // the report, as a right click
  // The reader has its answer before the message window opens and waits.
  EXPECT_TRUE(messages.empty());
  RunUntil([&] { return !messages.empty(); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(text.startsWith(QStringLiteral("許昌 (曹操領) "))) << text.toStdString();
  // The message window's description carries the same text as its label.
  EXPECT_EQ(window, text);
  EXPECT_EQ(portrait, QStringLiteral("曹操"));
  // The press action is taken as a left click, which orders a march to province 4.
  actions->doAction(QAccessibleActionInterface::pressAction());  // a march order, as a left click
  RunUntil([&] { return messages.size() > 1; });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], QStringLiteral("隣接国 ではありません"));
  EXPECT_EQ(MovedProvinces(), 1);
}

TEST_F(MainWindowTest, ChooserSlotsReadAsThePersonsAndTheirKeys) {
  StartAsLordOneOnItsTurn();
  std::vector<QString> names;
  QString cancelDescription;
  // Runs while the chooser is open: reads the first three slots and the cancel button's
  // description, then clicks that button to close it.
  QObject::connect(personChooser.get(), &ModalWindow::opened, personChooser.get(), [&] {
    ExpectEveryControlDescribed(personChooser.get());
    for (int k = 0; k < 3; ++k) names.push_back(NameOf(personChooser->image1(k)));
    EXPECT_EQ(Reader(personChooser->image1(1))->role(), QAccessible::Button);
    EXPECT_EQ(DescriptionOf(personChooser->label2(1)), QStringLiteral("F2 でこの人物を選びます。"));
    cancelDescription = DescriptionOf(personChooser->command1());
    personChooser->command1()->click();
  });
  // 耕地開発 pressed by the reader; it has its answer before the chooser opens.
  EXPECT_EQ(NameOf(mainWindow->command1(0)), QStringLiteral("耕地開発"));
  // The chooser opens later from the event loop, so no name has been read when the action returns.
  Reader(mainWindow->command1(0))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(names.empty());
  RunUntil([&] { return !names.empty(); });
  // The first three slots hold lord 1's people in the order the chooser lists them.
  EXPECT_EQ(names, (std::vector<QString>{"曹操", "曹丕", "曹仁"}));
  EXPECT_FALSE(cancelDescription.isEmpty());
}

TEST(AccessibleNames, LordSelectionReadsTheLordsAndTheirPortraitsChooseByAction) {
  ModalWindow::ResetAbort();
  LordSelection selection;
  ExpectEveryControlDescribed(&selection);
  const std::array<QString, 3> lords{"曹操", "劉備", "孫権"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(NameOf(selection.image1(i)), lords[std::size_t(i)]);
    EXPECT_EQ(NameOf(selection.label2(i)), lords[std::size_t(i)]);
    EXPECT_EQ(Reader(selection.label2(i))->role(), QAccessible::Button);
  }
  // Once the selection window opens, the third lord's portrait is pressed through its action, so
  // Select returns index 2.
  QObject::connect(&selection, &ModalWindow::opened, &selection, [&] {
    Reader(selection.image1(2))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
  });
  EXPECT_EQ(selection.Select({}), 2);
}

}  // namespace
}  // namespace tarnel::ui::testing
