#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/DataPaths.h"

namespace tarnel {
namespace {

// A scratch machine: an unpacked copy, an installed prefix and an XDG data
// folder, with the XDG variables pointed into it for the test's length.
class DataPaths : public ::testing::Test {
 protected:
  QTemporaryDir root;
  QString unpacked, bin, share, xdg;
  QByteArray savedDataDirs, savedDataHome;

  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    unpacked = Make("Tarnel");
    bin = Make("usr/bin");
    share = Make("usr/share/tarnel");
    xdg = Make("xdg");
    savedDataDirs = qgetenv("XDG_DATA_DIRS");
    savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_DIRS", xdg.toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath("home-data").toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_DATA_DIRS", savedDataDirs);
    qputenv("XDG_DATA_HOME", savedDataHome);
  }
  QString Make(const QString& relative) {
    QDir(root.path()).mkpath(relative);
    return QDir::cleanPath(root.filePath(relative));
  }
  static void Touch(const QString& folder, const QString& relative) {
    const QString path = QDir(folder).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }
};

TEST_F(DataPaths, AnUnpackedCopyReadsItsOwnFilesFirst) {
  Touch(unpacked, "vorak.htm");
  Touch(unpacked, "pictures/map.png");
  Touch(QDir(xdg).filePath("tarnel"), "vorak.htm");  // an installed copy elsewhere
  const QStringList folders = DataFolders(unpacked);
  EXPECT_EQ(FindDataFile("vorak.htm", folders), unpacked + "/vorak.htm");
  EXPECT_EQ(FindDataFile("pictures/map.png", folders), unpacked + "/pictures/map.png");
  EXPECT_EQ(FindDataFile("pictures", folders), unpacked + "/pictures");
}

TEST_F(DataPaths, AnInstalledCopyReadsShareTarnelBesideItsBinFolder) {
  Touch(share, "vorak.htm");
  Touch(share, "pictures/map.png");
  Touch(QDir(xdg).filePath("tarnel"), "vorak.htm");
  const QStringList folders = DataFolders(bin);
  EXPECT_EQ(FindDataFile("vorak.htm", folders), share + "/vorak.htm");
  EXPECT_EQ(FindDataFile("pictures", folders), share + "/pictures");
}

TEST_F(DataPaths, TheXdgDataFoldersAreTheLastResort) {
  Touch(QDir(xdg).filePath("tarnel"), "kelto.htm");
  EXPECT_EQ(FindDataFile("kelto.htm", DataFolders(bin)), xdg + "/tarnel/kelto.htm");
  EXPECT_EQ(FindDataFile("kelto.htm", DataFolders(QString())), xdg + "/tarnel/kelto.htm");
}

TEST_F(DataPaths, AFileNoFolderHoldsIsNotFound) {
  Touch(share, "vorak.htm");
  EXPECT_EQ(FindDataFile("kelto.htm", DataFolders(bin)), QString());
  EXPECT_EQ(FindDataFile("pictures/map.png", DataFolders(bin)), QString());
}

}  // namespace
}  // namespace tarnel
