// The whole game by keys alone, in both editions: the lord chosen with the
// arrows and Enter, a report by the Menu key, a march order by Enter, a
// chooser by the arrows and Enter, a battle, messages closed by Enter. Not
// one mouse event is sent. Also where the arrows take the province cursor.

#include <QMouseEvent>

#include "MainWindowFixture.h"
#include "ui/Edition.h"
#include "ui/FocusMark.h"
#include "ui/LordSelection.h"
#include "ui/ProvinceCursor.h"

namespace tarnel::ui::testing {
namespace {

// Fails the test at the first mouse event anywhere in the application.
class NoMouse : public QObject {
 public:
  NoMouse() { qApp->installEventFilter(this); }
  ~NoMouse() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick)
      ADD_FAILURE() << "a mouse event reached the game";
    return false;
  }
};

class KeyboardPlay : public MainWindowTest {
 protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    ClearEdition();
  }

  int ChooseLordByKeys() {
    LordSelection selection;
    bool enterAloneChoseNothing = false;
    QObject::connect(&selection, &ModalWindow::opened, &selection, [&] {
      SendKey(&selection, Qt::Key_Return, Qt::NoModifier);  // no cursor yet: nothing
      enterAloneChoseNothing = selection.isOpen();
      SendKey(&selection, Qt::Key_Right, Qt::NoModifier);  // the first lord
      SendKey(&selection, Qt::Key_Right, Qt::NoModifier);
      SendKey(&selection, Qt::Key_Left, Qt::NoModifier);
      EXPECT_TRUE(selection.findChild<FocusMark*>()->isVisible());
      SendKey(&selection, Qt::Key_Return, Qt::NoModifier);
    });
    const int chosen = selection.Select({});
    EXPECT_TRUE(enterAloneChoseNothing);
    return chosen;
  }

  // 曹操's game with every draw 0: 魏 (province 1) moves first, then 洛陽.
  void PlayByKeys(const QString& weiReport, const QString& attackPrompt) {
    NoMouse noMouse;
    Build(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)));
    game->SetWording(EditionWording());
    onMessage = [this] { SendKey(messageWindow.get(), Qt::Key_Return, Qt::NoModifier); };
    std::vector<QString> prompts;
    std::vector<int> cursorAtChoice;
    QObject::connect(personChooser.get(), &ModalWindow::opened, personChooser.get(), [&] {
      prompts.push_back(personChooser->label4()->text());
      SendKey(personChooser.get(), Qt::Key_Return, Qt::NoModifier);  // no cursor yet: nothing
      SendKey(personChooser.get(), Qt::Key_Right, Qt::NoModifier);
      SendKey(personChooser.get(), Qt::Key_Right, Qt::NoModifier);
      cursorAtChoice.push_back(personChooser->cursor());
      SendKey(personChooser.get(), Qt::Key_Return, Qt::NoModifier);
    });

    game->Start(ChooseLordByKeys());
    EXPECT_EQ(game->world().playerLord, 1);
    mainWindow->show();
    ASSERT_EQ(game->world().currentProvince, 1);
    EXPECT_EQ(mainWindow->provinceCursor(), -1);  // drawn only once the keys move it
    EXPECT_FALSE(mainWindow->cursorMark()->isVisible());

    // An arrow puts the cursor on the province whose turn it is; the Menu
    // key is its report, a message closed by Enter.
    SendKey(mainWindow.get(), Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(mainWindow->provinceCursor(), 0);  // 魏, whose turn it is
    SendKey(mainWindow.get(), Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(mainWindow->provinceCursor(), 3);  // straight down to 許昌
    SendKey(mainWindow.get(), Qt::Key_Up, Qt::NoModifier);
    ASSERT_EQ(mainWindow->provinceCursor(), 0);
    EXPECT_TRUE(mainWindow->cursorMark()->isVisible());
    SendKey(mainWindow.get(), Qt::Key_Menu, Qt::NoModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(weiReport)) << messages[0].toStdString();
    EXPECT_FALSE(messageWindow->isOpen());

    // Tab: 洛陽, the player's own neighbour; Enter marches into it, and the
    // turn passes to 洛陽, where the cursor goes with the turn.
    SendKey(mainWindow.get(), Qt::Key_Tab, Qt::NoModifier);
    ASSERT_EQ(mainWindow->provinceCursor(), 1);
    SendKey(mainWindow.get(), Qt::Key_Return, Qt::NoModifier);
    ASSERT_EQ(game->world().currentProvince, 2);
    EXPECT_EQ(mainWindow->provinceCursor(), 1);
    EXPECT_TRUE(mainWindow->accessibleDescription().contains(
        mainWindow->findChild<QLabel*>("Label11")->text().trimmed()));

    // Tab again: 長安, neutral; Space attacks it, the chooser takes the
    // arrows and Enter, and the battle is fought.
    SendKey(mainWindow.get(), Qt::Key_Tab, Qt::NoModifier);
    ASSERT_EQ(mainWindow->provinceCursor(), 2);
    SendKey(mainWindow.get(), Qt::Key_Space, Qt::NoModifier);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], attackPrompt);
    EXPECT_EQ(cursorAtChoice, std::vector<int>{1});
    EXPECT_EQ(game->world().actingPerson, 10);  // the second in 曹操's list: 曹丕
    EXPECT_EQ(game->world().province(3).owner, 1);  // nobody defended it
    EXPECT_GT(messages.size(), 1u);

    // Shift+F10 is the report too; F1..F8 stay the commands.
    const std::size_t before = messages.size();
    SendKey(mainWindow.get(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(messages.size(), before + (mainWindow->provinceCursor() >= 0 ? 1u : 0u));
  }
};

TEST_F(KeyboardPlay, TheJapaneseEditionPlaysByKeysAlone) {
  PlayByKeys(QStringLiteral("魏　 (曹操領)"), QStringLiteral("誰に攻め込ませますか？"));
}

TEST_F(KeyboardPlay, TheEnglishEditionPlaysByKeysAlone) {
  ASSERT_TRUE(UseEdition(Language::English));
  PlayByKeys(QStringLiteral("Wei ("), QStringLiteral("Who will lead the attack?"));
}

TEST(ProvinceCursor, ArrowsGoToTheNearestProvinceThatWayAndTabGoesRound) {
  const auto& icons = layout::kIconPositions;
  struct Case {
    int from;
    Direction direction;
    std::optional<int> to;  // provinces, 1..14
  };
  const std::vector<Case> cases = {
      {1, Direction::Down, 4},
      {4, Direction::Up, 1},
      {1, Direction::Left, 2},
      {2, Direction::Left, 3},
      {3, Direction::Left, 11},
      {13, Direction::Right, 10},
      {7, Direction::Right, 6},
      {12, Direction::Up, 3},
      // Nothing that way: the edges of the map, and 予章 far off to the side of 荊州.
      {11, Direction::Left, std::nullopt},
      {6, Direction::Right, std::nullopt},
      {1, Direction::Up, std::nullopt},
      {10, Direction::Down, std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<int> to = NearestInDirection(icons, c.from - 1, c.direction);
    EXPECT_EQ(to ? std::optional(*to + 1) : std::nullopt, c.to)
        << c.from << " " << int(c.direction);
  }
  EXPECT_EQ(NextInOrder(0, +1), 1);
  EXPECT_EQ(NextInOrder(13, +1), 0);
  EXPECT_EQ(NextInOrder(0, -1), 13);
}

}  // namespace
}  // namespace tarnel::ui::testing
