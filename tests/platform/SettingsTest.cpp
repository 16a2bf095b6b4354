// The settings file: the words it holds, the zoom 自動 gives on a screen,
// what a damaged, unreadable or unwritable file does, and that only the
// choices made are written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/ReplayFolder.h"
#include "platform/Settings.h"
#include "platform/SystemNames.h"
#include "support/FailingFolders.h"

namespace tarnel {
namespace {

// The choices of one write: a zoom, a pace, or both; the rest not chosen.
GameSettings Choosing(std::optional<Zoom> zoom, std::optional<Pace> pace = std::nullopt) {
  GameSettings chosen;
  chosen.zoom = zoom;
  chosen.pace = pace;
  return chosen;
}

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
  EXPECT_FALSE(SettingsFile(path).Write(Choosing(Zoom::X2)));
  EXPECT_TRUE(QFileInfo(path).isDir()) << "never replaced";
}

// What 自動 gave last time is a cache: written with its folders, read back
// as written, and anything else in its place is no memory at all.
TEST(AutoZoomMemoryFile, KeepsTheFactorAndTheAreaAndIgnoresAnythingElse) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cache/tarnel/auto-zoom");
  const AutoZoomMemoryFile file(path);
  EXPECT_FALSE(file.Read());
  file.Write(AutoZoomMemory{2, QSize(1280, 692)});
  EXPECT_EQ(file.Read(), (AutoZoomMemory{2, QSize(1280, 692)}));
  for (const QByteArray& bytes :
       {QByteArray(""), QByteArray("0 1280x692\n"), QByteArray("4 1280x692\n"),
        QByteArray("2 1280x692"), QByteArray("2 -5x692\n"), QByteArray("2 1280\n"),
        QByteArray("2 1280x692\0\n", 12), QByteArray(200, '2')}) {
    SCOPED_TRACE(bytes.toStdString());
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    raw.write(bytes);
    raw.close();
    EXPECT_FALSE(file.Read());
  }
  // A folder in its place stays, and is no memory.
  ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path));
  file.Write(AutoZoomMemory{1, QSize(800, 600)});
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_FALSE(file.Read());
  EXPECT_FALSE(AutoZoomMemoryFile(QString()).Read());
}

TEST_F(SettingsFileTest, OnlyTheChoicesMadeAreWrittenAndOtherKeysStay) {
  // Nothing chosen: no file, not even a folder.
  EXPECT_TRUE(SettingsFile(path).Write({}));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("config")));

  ASSERT_TRUE(SettingsFile(path).Write(Choosing(std::nullopt, Pace::Fastest)));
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
  ASSERT_TRUE(SettingsFile(path).Write(Choosing(Zoom::Auto)));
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
  ASSERT_TRUE(SettingsFile(path).Write(Choosing(std::nullopt, Pace::Fast)));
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
    EXPECT_FALSE(SettingsFile(path).Write(Choosing(Zoom::X3, Pace::Fastest)));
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

namespace tarnel::testing {
namespace {

// Rewriting keeps every line the game does not own, byte for byte, and
// puts the choice where it is read back (before, an escaped line break was
// written unescaped and the pace landed under another section, so the next
// start had the default). A file far larger than settings is not parsed
// (it stalled the start) and is set aside when the choice is written.
TEST(SettingsRewrite, WhatTheGameDoesNotOwnStaysAndTheChoiceHolds) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarnel.ini");
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;  // once pace 4 is chosen
  };
  const std::vector<Case> cases = {
      {"an escaped line break", "[General]\nnote=one\\ntwo\nzoom=2\n",
       "[General]\npace=4\nnote=one\\ntwo\nzoom=2\n"},
      {"another section", "[Other]\nx=1\n", "[General]\npace=4\n\n[Other]\nx=1\n"},
      {"its own value replaced, comments kept", "; mine\n[General]\npace=1\n[Window]\npace=2\n",
       "; mine\n[General]\npace=4\n[Window]\npace=2\n"},
      {"keys before any header", "zoom=3\n", "[General]\npace=4\n\nzoom=3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.before);
    file.close();
    ASSERT_TRUE(SettingsFile(path).Write(Choosing(std::nullopt, Pace::Fastest)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.after);
    file.close();
    EXPECT_EQ(SettingsFile(path).Read().pace, Pace::Fastest);
  }

  // Larger than settings ever are: defaults, and set aside when written.
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nzoom=2\n");
    file.write(QByteArray(1024 * 1024, 'k') + "=v\n");
  }
  EXPECT_FALSE(SettingsFile(path).Read().zoom);
  ASSERT_TRUE(SettingsFile(path).Write(Choosing(Zoom::X3)));
  EXPECT_EQ(SettingsFile(path).Read().zoom, Zoom::X3);
  EXPECT_GT(QFileInfo(path + ".set-aside").size(), 1024 * 1024);
}

// A home whose name is not UTF-8: the settings and the replays stay inside
// it, spelt with its own bytes (before, they went to a U+FFFD twin beside it).
TEST(SettingsRewrite, AHomeNamedInAnotherEncodingKeepsItsFilesInside) {
  QTemporaryDir dir;
  const QByteArray home = QFile::encodeName(dir.path()) + "/\xb9\xe3\xe3";
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME"),
                   oldData = qgetenv("XDG_DATA_HOME");
  qputenv("HOME", home);
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_DATA_HOME");
  const QString settings = SettingsFile::DefaultPath();
  const QString replays = ReplayFolder::DefaultPath();
  qputenv("HOME", oldHome);
  if (!oldConfig.isEmpty()) qputenv("XDG_CONFIG_HOME", oldConfig);
  if (!oldData.isEmpty()) qputenv("XDG_DATA_HOME", oldData);
  EXPECT_EQ(NameForSystem(settings), home + "/.config/tarnel/tarnel.ini");
  EXPECT_EQ(NameForSystem(replays), home + "/.local/share/tarnel/replays");
  ASSERT_TRUE(SettingsFile(settings).Write(Choosing(Zoom::X2)));
  EXPECT_EQ(SettingsFile(settings).Read().zoom, Zoom::X2);
  struct stat info {};
  EXPECT_EQ(::stat((home + "/.config/tarnel/tarnel.ini").constData(), &info), 0);
  std::filesystem::remove_all(std::filesystem::path(home.constData()));  // Qt cannot spell it
}

}  // namespace
}  // namespace tarnel::testing
