// The settings file: the words it holds, the zoom 自動 gives on a screen,
// what a damaged, unreadable or unwritable file does, and that only the
// choices made are written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/Settings.h"
#include "support/FailingFolders.h"

namespace tarnel {
namespace {

TEST(SettingsWords, OnlyTheListedWordsAreZoomsAndPaces) {
  for (const auto& [text, zoom] :
       std::vector<std::pair<QString, std::optional<Zoom>>>{{"auto", Zoom::Auto},
                                                            {"1", Zoom::X1},
                                                            {"2", Zoom::X2},
                                                            {"3", Zoom::X3},
                                                            {"4", {}},
                                                            {"0", {}},
                                                            {"AUTO", {}},
                                                            {"1.5", {}},
                                                            {"", {}},
                                                            {" 2", {}}}) {
    EXPECT_EQ(ZoomFromText(text), zoom) << text.toStdString();
    if (zoom) {
      EXPECT_EQ(ZoomText(*zoom), text);
    }
  }
  for (const auto& [text, pace] :
       std::vector<std::pair<QString, std::optional<Pace>>>{{"1", Pace::Standard},
                                                            {"2", Pace::Fast},
                                                            {"4", Pace::Fastest},
                                                            {"3", {}},
                                                            {"0", {}},
                                                            {"8", {}},
                                                            {"fast", {}}}) {
    EXPECT_EQ(PaceFromText(text), pace) << text.toStdString();
    if (pace) {
      EXPECT_EQ(PaceText(*pace), text);
    }
  }
}

TEST(AutoZoom, TheLargestWholeZoomThatTakesAtMostThreeQuartersEachWay) {
  const QSize window(700, 460);
  struct Case {
    QSize available;
    int factor;
  };
  for (const Case& c : std::vector<Case>{
           {{1920, 1080}, 1},  // 1400×920 would take more than ¾ of the height
           {{1920, 1050}, 1},
           {{2560, 1440}, 2},
           {{2560, 1400}, 2},  // a panel along the bottom
           {{3840, 2160}, 3},
           {{1867, 1227}, 2},  // just ¾ each way is still allowed
           {{1867, 1226}, 1},
           {{1866, 1227}, 1},
           {{640, 480}, 1},  // never below 1
           {{0, 0}, 1},
           {{7680, 4320}, 3},  // never above 3
           {{1920, 1200}, 1},  // a 4K screen at 200 %: its logical pixels count
       }) {
    EXPECT_EQ(AutoZoomFactor(window, c.available), c.factor)
        << c.available.width() << "x" << c.available.height();
  }
}

class SettingsFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = dir.filePath("config/tarnel/tarnel.ini");

  void WriteRaw(const QByteArray& bytes) {
    QDir().mkpath(dir.filePath("config/tarnel"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
};

TEST_F(SettingsFileTest, AMissingDamagedOrStrangeFileGivesTheDefaults) {
  EXPECT_FALSE(SettingsFile(path).Read().zoom);
  struct Case {
    const char* name;
    QByteArray bytes;
    std::optional<Zoom> zoom;
    std::optional<Pace> pace;
  };
  const std::vector<Case> cases = {
      {"good", "[General]\nzoom=3\npace=2\n", Zoom::X3, Pace::Fast},
      // Qt keeps a file read in this process until its size or time
      // changes: each case differs in size from the one before it.
      {"unknown values", "[General]\nzoom=5\npace=faster\n", {}, {}},
      {"one good, one bad", "[General]\nzoom=auto\npace=3\n", Zoom::Auto, {}},
      {"binary", QByteArray("\x00\xff\xfe[\x01=\n\x80zoom", 12), {}, {}},
      {"empty", "", {}, {}},
      {"a list", "[General]\nzoom=2, 3\n", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(c.bytes);
    const GameSettings read = SettingsFile(path).Read();
    EXPECT_EQ(read.zoom, c.zoom);
    EXPECT_EQ(read.pace, c.pace);
  }
  // A folder where the file should be, and a file that cannot be read.
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(path));
  EXPECT_FALSE(SettingsFile(path).Read().pace);
  EXPECT_FALSE(SettingsFile(path).Write({Zoom::X2, {}}));
  EXPECT_TRUE(QFileInfo(path).isDir()) << "never replaced";
}

TEST_F(SettingsFileTest, OnlyTheChoicesMadeAreWrittenAndOtherKeysStay) {
  // Nothing chosen: no file, not even a folder.
  EXPECT_TRUE(SettingsFile(path).Write({}));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("config")));

  ASSERT_TRUE(SettingsFile(path).Write({{}, Pace::Fastest}));
  {
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.allKeys(), QStringList{"pace"});
    EXPECT_EQ(file.value("pace").toString(), "4");
  }
  // A key of another row stays as it was.
  {
    QSettings file(path, QSettings::IniFormat);
    file.setValue("language", "en");
  }
  ASSERT_TRUE(SettingsFile(path).Write({Zoom::Auto, {}}));
  const QSettings file(path, QSettings::IniFormat);
  EXPECT_EQ(file.value("zoom").toString(), "auto");
  EXPECT_EQ(file.value("pace").toString(), "4");
  EXPECT_EQ(file.value("language").toString(), "en");
  const GameSettings read = SettingsFile(path).Read();
  EXPECT_EQ(read.zoom, Zoom::Auto);
  EXPECT_EQ(read.pace, Pace::Fastest);
}

// 配色 is kept as a word of its own; any other word reads as no choice.
TEST_F(SettingsFileTest, ThePaletteIsKeptBesideTheOtherChoices) {
  GameSettings chosen;
  chosen.colours = QStringLiteral("safe");
  ASSERT_TRUE(SettingsFile(path).Write(chosen));
  ASSERT_TRUE(SettingsFile(path).Write({{}, Pace::Fast}));
  GameSettings read = SettingsFile(path).Read();
  EXPECT_EQ(read.colours, QStringLiteral("safe"));
  EXPECT_EQ(read.pace, Pace::Fast);
  {
    QSettings file(path, QSettings::IniFormat);
    file.setValue("colours", "pink");
  }
  read = SettingsFile(path).Read();
  EXPECT_EQ(read.colours, std::nullopt);
  EXPECT_EQ(read.pace, Pace::Fast);
}

TEST(SettingsOnFailingDisks, AWriteThatFailsSaysSoAndTheOldFileStays) {
  for (const auto kind :
       {testing::FailingFolder::Kind::ReadOnly, testing::FailingFolder::Kind::FullDisk}) {
    testing::FailingFolder folder(kind, [](const std::string& at) {
      QFile old(QString::fromStdString(at) + "/tarnel.ini");
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("[General]\npace=2\n");
    });
    if (!folder.unavailable().empty()) GTEST_SKIP() << folder.unavailable();
    const QString path = QString::fromStdString(folder.folder()) + "/tarnel.ini";
    EXPECT_FALSE(SettingsFile(path).Write({Zoom::X3, Pace::Fastest}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[General]\npace=2\n");
    const GameSettings read = SettingsFile(path).Read();
    EXPECT_FALSE(read.zoom);
    EXPECT_EQ(read.pace, Pace::Fast);
  }
}

}  // namespace
}  // namespace tarnel
