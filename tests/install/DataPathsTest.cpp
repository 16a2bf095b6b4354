#include <gtest/gtest.h>

#include <QDir>

#include "platform/DataPaths.h"

namespace tarnel {
namespace {

// Each copy knows where its files lie: files beside the program or in the
// system's data folders never move the answer.
struct CopyCase {
  GameCopy copy;
  QString program;
  QString data;
};

TEST(DataFolders, EachCopyReadsTheFolderItWasBuiltFor) {
  // The installed layout from the build: by default games/ and share/games/tarnel.
  const QString bin = QStringLiteral(TARNEL_INSTALL_BINDIR);
  const QString share = QStringLiteral(TARNEL_INSTALL_DATADIR);
  const CopyCase cases[] = {
      {GameCopy::Built, "/home/ryo/Tarnel", "/home/ryo/Tarnel"},
      {GameCopy::Built, "/work/tarnel/build/default/app", "/work/tarnel/build/default/app"},
      {GameCopy::Installed, "/usr/" + bin, "/usr/" + share},
      {GameCopy::Installed, "/home/ryo/.local/" + bin, "/home/ryo/.local/" + share},
      {GameCopy::Installed, "/opt/tarnel/./" + bin + "/", "/opt/tarnel/" + share},
  };
  for (const CopyCase& c : cases)
    EXPECT_EQ(DataFolder(c.copy, c.program), QDir::cleanPath(c.data)) << c.program.toStdString();
}

TEST(DataFolders, EveryProgramIsTheBuildCopyUntilItSaysOtherwise) {
  EXPECT_EQ(ThisGameCopy(), GameCopy::Built);
  SetGameCopy(GameCopy::Installed);
  EXPECT_EQ(ThisGameCopy(), GameCopy::Installed);
  SetGameCopy(GameCopy::Built);
}

}  // namespace
}  // namespace tarnel
