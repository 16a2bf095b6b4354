#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/ExportFolder.h"
#include "platform/QtPlatform.h"

namespace tarnel {
namespace {

class ExportFolders : public ::testing::Test {
 protected:
  QTemporaryDir root;
  QString documents;

  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    documents = root.filePath("home/Documents");  // not there yet
  }
  QString Make(const QString& relative) {
    QDir(root.path()).mkpath(relative);
    return QDir::cleanPath(root.filePath(relative));
  }
  void Touch(const QString& relative) {
    QFile file(root.filePath(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList Entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};

TEST_F(ExportFolders, TheBuildCopyInAWritableFolderKeepsTheFilesBesideTheProgram) {
  const QString program = Make("Tarnel");
  Touch("Tarnel/vorak.htm");
  const ExportFolder chosen = ChooseExportFolder(GameCopy::Built, program, documents);
  EXPECT_EQ(chosen.path, program);
  EXPECT_FALSE(chosen.elsewhere);
  EXPECT_FALSE(QFileInfo::exists(documents));
  EXPECT_EQ(Entries(program), QStringList{"vorak.htm"});  // the write test left nothing
}

TEST_F(ExportFolders, AnInstalledCopyUsesTheDocumentsFolderAndCreatesIt) {
  // Root can write into usr/games, and it must still not get the player's files.
  const QString bin = Make("usr/games");
  Make("usr/share/games/tarnel");
  const ExportFolder chosen = ChooseExportFolder(GameCopy::Installed, bin, documents);
  EXPECT_EQ(chosen.path, documents);
  EXPECT_TRUE(chosen.elsewhere);
  EXPECT_TRUE(QFileInfo(documents).isDir());
}

TEST_F(ExportFolders, TheFilesBesideAProgramDoNotMakeItTheBuildCopyOrNot) {
  // A build copy beside a share folder, and an installed copy with pages beside it.
  const QString program = Make("games/bin");
  Make("games/share/games/tarnel");
  Touch("games/bin/vorak.htm");
  EXPECT_EQ(ChooseExportFolder(GameCopy::Built, program, documents).path, program);
  EXPECT_EQ(ChooseExportFolder(GameCopy::Installed, program, documents).path, documents);
}

TEST_F(ExportFolders, AFolderThatCannotTakeAFileSendsThemToTheDocuments) {
  QString locked;
  if (geteuid() == 0) {
    locked = "/proc/self";  // not even root creates files there
  } else {
    locked = Make("locked");
    ASSERT_EQ(chmod(locked.toLocal8Bit().constData(), 0555), 0);
  }
  EXPECT_FALSE(CanCreateFilesIn(locked));
  const ExportFolder chosen = ChooseExportFolder(GameCopy::Built, locked, documents);
  EXPECT_EQ(chosen.path, documents);
  EXPECT_TRUE(chosen.elsewhere);
  if (geteuid() != 0) chmod(locked.toLocal8Bit().constData(), 0755);
}

TEST_F(ExportFolders, NoDocumentsFolderMeansTheHomeFolder) {
  const ExportFolder chosen = ChooseExportFolder(GameCopy::Built, "/proc/self", QString());
  EXPECT_EQ(chosen.path, QDir::cleanPath(QDir::homePath()));
  EXPECT_TRUE(chosen.elsewhere);
}

// A documents folder that cannot be made (a file stands in its way) is no
// crash and no silent loss: the write names the folder and the reason.
TEST_F(ExportFolders, AnUncreatableDocumentsFolderFailsTheWriteWithItsName) {
  Touch("home");
  const ExportFolder chosen = ChooseExportFolder(GameCopy::Built, "/proc/self", documents);
  EXPECT_EQ(chosen.path, documents);
  const WriteResult r = QtPlatform(chosen.path).WriteTextFile("P2405001435.txt", {"*** 210 ***"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.path.find("home/Documents/P2405001435.txt"), std::string::npos) << r.path;
  EXPECT_FALSE(r.error.empty());
}

// The root is nobody's documents folder, and nothing is made right under
// it: an empty HOME leads to both.
TEST_F(ExportFolders, TheRootOrAnEmptyHomeIsRefusedAndNothingIsCreated) {
  const QByteArray home = qgetenv("HOME");
  const struct {
    const char* what;
    QString documents;
    QByteArray homeVariable;
  } cases[] = {
      {"the root itself", "/", home},
      {"a new folder right under the root", "/TarnelDocumentsThatMustNotBeMade", home},
      {"no documents folder and an empty HOME", QString(), QByteArray()},
      {"a documents folder from an empty HOME", root.filePath("Documents"), QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qputenv("HOME", c.homeVariable);
    const ExportFolder chosen = ChooseExportFolder(GameCopy::Built, "/proc/self", c.documents);
    qputenv("HOME", home);
    EXPECT_TRUE(chosen.elsewhere);
    EXPECT_FALSE(chosen.refusal.isEmpty()) << chosen.path.toStdString();
    EXPECT_FALSE(QFileInfo::exists("/TarnelDocumentsThatMustNotBeMade"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("Documents")));
  }
  // A folder deeper down is still made.
  EXPECT_TRUE(ChooseExportFolder(GameCopy::Built, "/proc/self", documents).refusal.isEmpty());
}

TEST(ExportFolderNoticeText, NamesTheFolder) {
  const QString notice = ExportFolderNotice("/home/ryo/Documents");
  EXPECT_TRUE(notice.endsWith("\r\n/home/ryo/Documents")) << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("保存しました"))) << notice.toStdString();
}

}  // namespace
}  // namespace tarnel
