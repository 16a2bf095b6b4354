// The provinces' names on the map (地名): which edition shows them by
// default, the setting both ways, and that no name lies over an icon, the
// date, a panel, a button or another name.

#include "MainWindowFixture.h"
#include "ui/Edition.h"

namespace tarnel::ui::testing {
namespace {

const QRect kMapSeen(0, 0, 497, 408);  // the map between the top edge and the buttons

std::vector<QString> Texts(const std::vector<MapName>& names) {
  std::vector<QString> texts;
  for (const MapName& name : names) texts.push_back(name.text);
  return texts;
}

// What a name must never cover: every control shown on the window (the
// icons as large as the turn marker that lies behind them).
std::vector<std::pair<QString, QRect>> Controls(const MainWindow& window) {
  std::vector<std::pair<QString, QRect>> controls;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isHidden()) continue;
    QRect rect = child->geometry();
    if (child->objectName().startsWith("Command2_")) rect.setSize({33, 33});
    controls.emplace_back(child->objectName(), rect);
  }
  return controls;
}

class MapNames : public MainWindowTest {
 protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    ClearEdition();
  }
  void StartIn(Language language) {
    if (language == Language::English) {
      ASSERT_TRUE(UseEdition(Language::English));
    }
    StartAsLordOneOnItsTurn();
  }
  QImage Grab() { return mainWindow->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(MapNames, EnglishShowsTheFourteenRomanisedNamesByDefaultAndHidesThemWhenAsked) {
  StartIn(Language::English);
  const std::vector<QString> expected = {"Wei",     "Luoyang",  "Chang'an",  "Xuchang",  "Shouchun",
                                         "Kuaiji",  "Wu",       "Xiangyang", "Jiangxia", "Jingzhou",
                                         "Chengdu", "Hanzhong", "Yong'an",   "Yuzhang"};
  EXPECT_TRUE(mainWindow->provinceNamesShown());
  EXPECT_EQ(Texts(mainWindow->ProvinceNames()), expected);
  mainWindow->SetProvinceNamesShown(false);
  EXPECT_TRUE(mainWindow->ProvinceNames().empty());
}

TEST_F(MapNames, JapaneseHidesThemByDefaultAndShowsTheKanjiWhenAsked) {
  StartIn(Language::Japanese);
  EXPECT_FALSE(mainWindow->provinceNamesShown());
  EXPECT_TRUE(mainWindow->ProvinceNames().empty());
  mainWindow->SetProvinceNamesShown(true);
  const std::vector<QString> expected = {"魏",   "洛陽", "長安", "許昌", "寿春", "会稽", "呉",
                                         "襄陽", "江夏", "荊州", "成都", "漢中", "永安", "予章"};
  EXPECT_EQ(Texts(mainWindow->ProvinceNames()), expected);
}

// Hidden, the map is the very picture it always was; shown, every name
// changes the pixels of its own rectangle and of nothing outside the names.
TEST_F(MapNames, NamesArePaintedInTheirRectanglesAndHiddenLeaveTheMapUntouched) {
  StartIn(Language::Japanese);
  const QImage hidden = Grab();
  mainWindow->SetProvinceNamesShown(true);
  const QImage shown = Grab();
  const std::vector<MapName> names = mainWindow->ProvinceNames();
  QRegion named;
  for (const MapName& name : names) {
    named += name.rect;
    int changed = 0;
    for (int y = name.rect.top(); y <= name.rect.bottom(); ++y)
      for (int x = name.rect.left(); x <= name.rect.right(); ++x)
        changed += shown.pixel(x, y) != hidden.pixel(x, y);
    EXPECT_GT(changed, 10) << name.text.toStdString();
  }
  int outside = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      outside += !named.contains(QPoint(x, y)) && shown.pixel(x, y) != hidden.pixel(x, y);
  EXPECT_EQ(outside, 0);
  mainWindow->SetProvinceNamesShown(false);
  EXPECT_EQ(Grab(), hidden);
}

TEST_F(MapNames, NoNameCoversAControlAnotherNameOrLeavesTheMapInEitherEdition) {
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    StartIn(language);
    mainWindow->SetProvinceNamesShown(true);
    const std::vector<MapName> names = mainWindow->ProvinceNames();
    ASSERT_EQ(names.size(), std::size_t(kProvinces));
    const auto controls = Controls(*mainWindow);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const MapName& name = names[i];
      SCOPED_TRACE(name.text.toStdString());
      EXPECT_TRUE(kMapSeen.contains(name.rect));
      for (const auto& [control, rect] : controls)
        EXPECT_FALSE(name.rect.intersects(rect)) << control.toStdString();
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(name.rect.intersects(names[j].rect)) << names[j].text.toStdString();
    }
    mainWindow->Detach();
    ClearEdition();
  }
}

}  // namespace
}  // namespace tarnel::ui::testing
