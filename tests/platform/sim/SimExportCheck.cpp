/*
 * Checks that the chronicle and roster files a demo game exports decode as code page 932, end
 * every line with CR LF, and hold exactly the lines that ChronicleLines and RosterLines return.
 * DecodedLines reads a file back and reports any decoding error or a missing final line end
 * through its out-parameter. The test plays one demo game with a fixed seed, exports both files
 * from the game's callback, captures the expected lines there as well, and then compares each file
 * with them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "Simulator.h"
#include "ending/Exports.h"
#include "platform/QtPlatform.h"
#include "world/Screen.h"

namespace tarnel {
namespace {

// The file read back as code page 932, split at its CR LF line ends.
std::vector<std::string> DecodedLines(const QString& path, bool& clean) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = f.readAll();
  QStringDecoder decode("windows-31j");
  const QString text = decode.decode(bytes);
  clean = !decode.hasError() && (bytes.isEmpty() || bytes.endsWith("\r\n"));
  std::vector<std::string> lines;
  QStringList parts = text.split("\r\n");
  parts.removeLast();  // after the last CR LF
  for (const QString& part : parts) {
    EXPECT_FALSE(part.contains('\n') || part.contains('\r'));
    lines.push_back(part.toStdString());
  }
  return lines;
}

TEST(SimExport, ADemoGamesFilesReadBackAsItsChronicleAndRoster) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform platform(dir.path());
  std::vector<std::string> chronicle, roster;
  SeededRandom random(7);
  sim::GameSettings settings;
  sim::PlayDemoGame(random, platform, settings, [&](Game& game) {
    ExportChronicle(game);
    ExportRoster(game);
    chronicle = ChronicleLines(game);
    roster = RosterLines(game.world());
  });

  const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 2);
  ASSERT_TRUE(files[0].startsWith('D') && files[1].startsWith('P'));
  bool clean = false;
  EXPECT_EQ(DecodedLines(dir.filePath(files[1]), clean), chronicle);
  EXPECT_TRUE(clean);
  EXPECT_EQ(DecodedLines(dir.filePath(files[0]), clean), roster);
  EXPECT_TRUE(clean);
  EXPECT_EQ(roster.size(), 33u);
  EXPECT_GT(chronicle.size(), 20u);
}

}  // namespace
}  // namespace tarnel
