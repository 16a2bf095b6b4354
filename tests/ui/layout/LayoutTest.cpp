// Every text of the message window and the chooser inside its frame and
// clear of the portraits, in either edition, with the longest names and
// the largest numbers, by the rectangles the texts are painted in. ctest
// runs this program at 1×, 2× and 3× (QT_SCALE_FACTOR), since fonts are
// measured at the zoom they are drawn at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "support/GameFixture.h"
#include "ui/Edition.h"
#include "ui/MessageWindow.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "world/Phrase.h"

namespace tarnel::ui {
namespace {

const char* kLongestNames[] = {"夏侯淵", "諸葛亮", "司馬懿"};

PhraseArg Name(const char* name) { return {PhraseArg::Kind::Name, name, 0}; }
PhraseArg Number(int n) { return {PhraseArg::Kind::Number, {}, n}; }

// A phrase with the widest arguments it can be given: the longest names, a
// province of the longest English name, the largest values.
Phrase Widest(PhraseId id) {
  if (id == PhraseId::ProvinceReport) {
    Phrase report{id, {{PhraseArg::Kind::Province, "襄陽", 0}, Name("夏侯淵")}};
    // The largest values a province can have.
    for (int value : {100, 100, 200, 200, 100, 100, 100}) report.args.push_back(Number(value));
    return report;
  }
  return {id,
          {Name("夏侯淵"), Name("諸葛亮"), {PhraseArg::Kind::Province, "襄陽", 0}, Name("司馬懿")}};
}

// The messages of the game: every phrase the message window shows.
std::vector<PhraseId> Messages() {
  std::vector<PhraseId> ids;
  for (int i = int(PhraseId::JoinedStranger); i <= int(PhraseId::GameOver); ++i) {
    const auto id = PhraseId(i);
    if (id != PhraseId::ChooserCaption && id != PhraseId::ArmyOf) ids.push_back(id);
  }
  return ids;
}

class Layout : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    if (GetParam() == Language::English) {
      ASSERT_TRUE(UseEdition(Language::English));
    }
  }
  void TearDown() override { ClearEdition(); }
  const GameAssets assets = tarnel::testing::TestAssets();
};

TEST_P(Layout, EveryMessageLiesInsideItsPanelAndClearOfThePortrait) {
  MessageWindow window;
  const QImage face = ToQImage(assets.rosterPortraits[1]);
  QObject::connect(&window, &ModalWindow::opened, &window, [&] { window.command1()->click(); });
  for (const PhraseId id : Messages()) {
    const QString text = QString::fromStdString(EditionWording().Say(Widest(id)));
    SCOPED_TRACE(text.toStdString());
    window.ShowMessage(text, face, true);
    const QRect label = window.labelMsg()->geometry();
    const QRect portrait = window.imageK()->geometry();
    const QRect panel = window.findChild<QWidget*>("Shape3_10")->geometry();
    const QRect ok = window.command1()->geometry();
    EXPECT_TRUE(panel.contains(label));
    EXPECT_TRUE(panel.contains(portrait));
    EXPECT_TRUE(panel.contains(ok));
    EXPECT_TRUE(window.rect().contains(panel));
    const std::vector<QRect> lines = window.PaintedLines();
    ASSERT_FALSE(lines.empty());
    for (const QRect& line : lines) {
      EXPECT_TRUE(label.contains(line))
          << line.x() << "," << line.y() << " " << line.width() << "x" << line.height();
      EXPECT_FALSE(line.intersects(portrait)) << line.y();
      EXPECT_FALSE(line.intersects(ok)) << line.y();
    }
  }
}

// The report a player reads most: at 1× its window keeps its size in the
// Japanese edition, its lines all clear of the face.
TEST_P(Layout, TheProvinceReportKeepsEveryValueInSight) {
  MessageWindow window;
  QObject::connect(&window, &ModalWindow::opened, &window, [&] { window.command1()->click(); });
  const QString text =
      QString::fromStdString(EditionWording().Say(Widest(PhraseId::ProvinceReport)));
  window.ShowMessage(text, ToQImage(assets.rosterPortraits[1]), true);
  const std::size_t lines = window.PaintedLines().size();
  EXPECT_GE(lines, 4u);
  if (GetParam() == Language::Japanese && qApp->devicePixelRatio() == 1.0) {
    EXPECT_EQ(window.size(), QSize(416, 208));
  }
}

TEST_P(Layout, ChooserCaptionsShowTheNameOnOneLineInsideTheirSlots) {
  PersonChooser chooser;
  ChooserRequest request;
  request.cancellable = true;
  request.prompt = EditionWording().Say({PhraseId::AskWhoActs, {}});
  for (const char* name : kLongestNames)
    request.entries.push_back(
        {1, EditionWording().Say({PhraseId::ChooserCaption, {Name(name), Number(9), Number(9)}}),
         false, assets.rosterPortraits[1], 9, 9});
  bool checked = false;
  QObject::connect(&chooser, &ModalWindow::opened, &chooser, [&] {
    for (int k = 0; k < int(request.entries.size()); ++k) {
      const QLabel* caption = chooser.label2(k);
      SCOPED_TRACE(caption->text().toStdString());
      const QFontMetrics metrics(caption->font());
      const QStringList lines = caption->text().split('\n');
      ASSERT_EQ(lines.size(), 2);
      for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), caption->width()) << line.toStdString();
      const QRect painted = metrics.boundingRect(
          caption->rect(), int(caption->alignment()) | Qt::TextWordWrap, caption->text());
      EXPECT_TRUE(caption->rect().contains(painted));
      EXPECT_FALSE(caption->geometry().intersects(chooser.image1(k)->geometry()));
      EXPECT_TRUE(chooser.rect().contains(caption->geometry()));
      if (GetParam() == Language::English) {
        EXPECT_FALSE(caption->toolTip().isEmpty());
        EXPECT_FALSE(HasJapaneseScript(caption->text()));
      }
    }
    EXPECT_FALSE(chooser.command1()->geometry().intersects(chooser.label4()->geometry()));
    checked = true;
    chooser.command1()->click();
  });
  EXPECT_EQ(chooser.Choose(request, nullptr), 0);
  EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Editions, Layout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) {
                           return info.param == Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace tarnel::ui
