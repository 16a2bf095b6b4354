/*
 * Checks the code page 932 encoder on its own and then QtPlatform's file writing and clock. The
 * encoder tests compare bytes or decode them back with Qt's windows-31j decoder. The file tests
 * run in a fresh temporary folder and check three things after each write: the bytes on disk, the
 * error text, and the list of entries in the folder. In the failing cases an older file of the
 * same name must survive byte for byte, and no name containing ".tmp" may be left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "people/NameTables.h"
#include "platform/Cp932.h"
#include "platform/QtPlatform.h"
#include "support/FailingFolders.h"

namespace tarnel {
namespace {

// Expected bytes come from the WINDOWS-31J table (the IBM extension codes
// FA..FC, which is what Windows writes), never from another encoder.
const QByteArray kIbmExtensionNames("\xFA\xB9\xFA\xC2\xFA\xCF\xFB\x57\xFB\x6A\xFB\xAA\r\n", 14);
// 01曹操16097 and 10曹丕 175 7 7 曹操 of the opening roster.
const QByteArray kRosterLines(
    "01\x91\x82\x91\x80"
    "16097\r\n"
    "10\x91\x82\x98\xA1 175 7 7 \x91\x82\x91\x80\r\n");

// A file that cannot be opened reads as the marker "<unreadable>", not as empty bytes, so a
// missing file never matches an expected content. In the dangling-link case, outside.txt does not
// exist, so both the before and after reads give this marker.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll();
}

// The single input line still gets CRLF appended, so the expected bytes end in \r\n.
TEST(Cp932Encoding, GivenNamesOfTheIbmExtensionsGetTheirCodePage932Bytes) {
  const EncodedText encoded = EncodeCp932Lines({"彧惲昕煇琮諶"});
  EXPECT_EQ(encoded.error, "");
  EXPECT_EQ(encoded.bytes, kIbmExtensionNames);
}

TEST(Cp932Encoding, EveryLineEndsInCrLfAndNothingElseIsAdded) {
  EXPECT_EQ(EncodeCp932Lines({"01曹操16097", "10曹丕 175 7 7 曹操"}).bytes, kRosterLines);
  // An empty line becomes a bare CRLF and a trailing space is kept. An empty list gives no bytes
  // at all, not even a CRLF.
  EXPECT_EQ(EncodeCp932Lines({"", "19 0 0 0 "}).bytes, QByteArray("\r\n19 0 0 0 \r\n"));
  EXPECT_EQ(EncodeCp932Lines({}).bytes, QByteArray());
}

// Covers every name table and the fixed messages, so any character the game can print is known to
// have a code.
TEST(Cp932Encoding, EveryNameCharacterAndFixedTextHasACode) {
  const std::vector<std::string> texts = {kSurnamesA,
                                          kSurnamesB,
                                          kSurnamesC,
                                          kGivenNames,
                                          "*** 215 ***",
                                          "夏侯淵(曹操 配下) 死す",
                                          "曹操 死す",
                                          "後継者が誰もいません・・・",
                                          "215曹操は滅亡した",
                                          "曹丕(曹操 の子) が継ぎました",
                                          "配下の 夏侯淵 が継ぎました",
                                          "曹融(曹操の子) 生"};
  const EncodedText encoded = EncodeCp932Lines(texts);
  EXPECT_EQ(encoded.error, "");
  // Decoding gives the texts back, character for character.
  QStringDecoder decode("windows-31j");
  // The expected text is each input plus "\r\n", so a lost, added or swapped character anywhere
  // fails the equality.
  const QString back = decode.decode(encoded.bytes);
  QString expected;
  for (const auto& t : texts) expected += QString::fromStdString(t) + "\r\n";
  EXPECT_EQ(back, expected);
}

TEST(Cp932Encoding, ACharacterWithoutACodeIsNamedInTheError) {
  // The first line is encodable, yet the whole result is empty: one bad character refuses every
  // line. The error quotes that character in 「」.
  const EncodedText encoded = EncodeCp932Lines({"曹操", "曹😀"});
  EXPECT_TRUE(encoded.bytes.isEmpty());
  EXPECT_NE(encoded.error.find("「😀」"), std::string::npos) << encoded.error;
}

// Each test gets its own temporary folder, and SetUp stops the test if it could not be made.
// Entries lists hidden and system entries too, so a leftover temporary file or special node cannot
// hide.
class QtPlatformFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};

TEST_F(QtPlatformFiles, WritesCodePage932WithCrLfIntoItsFolderReplacingAnOldFile) {
  QtPlatform platform(dir.path());
  {
    QFile old(dir.filePath("D2405171435.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer roster that must disappear completely\r\n");
  }
  // The older file is longer than the new content, so exact equality with kRosterLines proves it
  // was replaced, not overwritten in place.
  const WriteResult r =
      platform.WriteTextFile("D2405171435.txt", {"01曹操16097", "10曹丕 175 7 7 曹操"});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.path, dir.filePath("D2405171435.txt").toStdString());
  EXPECT_EQ(ReadAll(dir.filePath("D2405171435.txt")), kRosterLines);
  EXPECT_EQ(Entries(), QStringList{"D2405171435.txt"});  // no temporary file left
}

TEST_F(QtPlatformFiles, AnEmptyChronicleIsAFileOfNoBytes) {
  QtPlatform platform(dir.path());
  // An empty list of lines still creates the file, with size 0.
  EXPECT_TRUE(platform.WriteTextFile("P2405171435.txt", {}).ok);
  const QFileInfo info(dir.filePath("P2405171435.txt"));
  EXPECT_TRUE(info.exists());
  EXPECT_EQ(info.size(), 0);
}

TEST_F(QtPlatformFiles, AMissingFolderIsReportedWithPathAndReason) {
  const QString missing = dir.filePath("no-such-folder");
  QtPlatform platform(missing);
  const WriteResult r = platform.WriteTextFile("P2405171435.txt", {"*** 210 ***"});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.path, QDir(missing).filePath("P2405171435.txt").toStdString());
  EXPECT_EQ(r.error, "保存先のフォルダーがありません。");
  // The write does not create a missing folder; it reports it.
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(QtPlatformFiles, AFolderInTheWayOfTheFileIsReported) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("D2405171435.txt"));
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("D2405171435.txt", {"x"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("フォルダー"), std::string::npos) << r.error;
  // The folder that stood in the way is still a folder afterwards.
  EXPECT_TRUE(QFileInfo(dir.filePath("D2405171435.txt")).isDir());
}

TEST_F(QtPlatformFiles, AnUnencodableLineWritesNothing) {
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("P2405171435.txt", {"한"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("「한」"), std::string::npos) << r.error;
  // Encoding fails before anything touches the disk, so the folder stays empty.
  EXPECT_TRUE(Entries().isEmpty());
}

// A file size limit: the write fails part-way and the older file of that
// name must survive whole. (A real full disk follows below.)
TEST_F(QtPlatformFiles, AWriteThatFailsPartWayLeavesTheOlderFileWhole) {
  const QString path = dir.filePath("P2405171435.txt");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
  }
  // Each line alone is dozens of bytes in code page 932, so 2000 of them go far past the 4096-byte
  // limit set below.
  std::vector<std::string> lines(2000, "曹操(曹嵩 の子) が継ぎました");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, which would kill the test process. Ignoring it
  // makes the write fail with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("P2405171435.txt", lines);
  // Both the limit and the handler are restored right after the one write, before any check, so
  // later output and tests are not cut short.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "ファイルが大きすぎます。");
  EXPECT_EQ(ReadAll(path), QByteArray("old\r\n"));
  EXPECT_EQ(Entries(), QStringList{"P2405171435.txt"});
}

// Folders that fail every save, with an older file of the export's name in
// them: the save is refused with the reason, and the older file is whole.
TEST(QtPlatformFailingFolders, AFullDiskOrAReadOnlyFolderKeepsTheOlderFile) {
  using testing::FailingFolder;
  const std::vector<std::string> lines(2000, "曹操(曹嵩 の子) が継ぎました");
  for (const auto kind : {FailingFolder::Kind::FullDisk, FailingFolder::Kind::ReadOnly}) {
    SCOPED_TRACE(kind == FailingFolder::Kind::FullDisk ? "a full disk" : "a read-only folder");
    // This lambda puts the older file of the export's name into the failing folder.
    const FailingFolder place(kind, [](const std::string& folder) {
      QFile old(QString::fromStdString(folder + "/P2405171435.txt"));
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("OLD\r\n");
    });
    // When this machine cannot build that kind of folder, only that kind is reported as skipped;
    // the loop goes on to the other kind.
    if (!place.unavailable().empty()) {
      std::printf("[  SKIPPED ] %s\n", place.unavailable().c_str());
      continue;
    }
    const QString folder = QString::fromStdString(place.folder());
    const WriteResult r = QtPlatform(folder).WriteTextFile("P2405171435.txt", lines);
    EXPECT_FALSE(r.ok);
    // The expected reason comes from the failing folder itself, so each kind checks its own
    // message.
    EXPECT_EQ(r.error, place.reason());
    EXPECT_EQ(ReadAll(folder + "/P2405171435.txt"), QByteArray("OLD\r\n"));
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_FALSE(left.join(' ').contains(".tmp")) << left.join(' ').toStdString();
  }
}

// Whatever stands where the export goes: only a regular file or nothing is
// replaced. Everything else is refused with the reason, stays as it was,
// and is never opened, so a FIFO cannot block the save.
TEST_F(QtPlatformFiles, OnlyARegularFileOrNothingIsReplaced) {
  const QString name = "D2405171435.txt";
  const QString outside = dir.filePath("outside.txt");
  struct Case {
    const char* what;
    std::function<QString()> make;  // puts the thing in place; returns the folder
    const char* error;  // empty: the save succeeds
  };
  // Each case builds its situation in an emptied folder and returns that folder. The third field
  // is the expected error, and an empty one means the save must succeed.
  const std::vector<Case> cases = {
      {"nothing yet", [&] { return dir.path(); }, ""},
      {"an older file",
       [&] {
         QFile old(dir.filePath(name));
         EXPECT_TRUE(old.open(QIODevice::WriteOnly));
         old.write("older\r\n");
         return dir.path();
       },
       ""},
      {"a folder",
       [&] {
         EXPECT_TRUE(QDir(dir.path()).mkdir(name));
         return dir.path();
       },
       "同じ名前のフォルダーがあります。"},
      {"a link to a file",
       [&] {
         QFile target(outside);
         EXPECT_TRUE(target.open(QIODevice::WriteOnly));
         target.write("not ours\r\n");
         target.close();
         EXPECT_TRUE(QFile::link(outside, dir.filePath(name)));
         return dir.path();
       },
       "同じ名前のシンボリックリンクがあります。"},
      {"a dangling link",
       [&] {
         EXPECT_TRUE(QFile::link(outside, dir.filePath(name)));
         return dir.path();
       },
       "同じ名前のシンボリックリンクがあります。"},
      {"a FIFO",
       [&] {
         EXPECT_EQ(mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0644), 0);
         return dir.path();
       },
       "同じ名前のFIFOがあります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole folder is removed and made again for each case. This also removes outside.txt, so
    // only the case that makes it has a link target with content.
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    const QString folder = c.make();
    // The kind of entry before the write is kept, so a refused save can be checked to leave a link
    // a link, a folder a folder and a file a file.
    const QFileInfo before(dir.filePath(name));
    const QByteArray outsideBefore = ReadAll(outside);

    const WriteResult r = QtPlatform(folder).WriteTextFile(name.toStdString(), {"01曹操16097"});
    const QFileInfo after(dir.filePath(name));
    // An empty error string marks a case that must succeed.
    if (*c.error == '\0') {
      EXPECT_TRUE(r.ok) << r.error;
      EXPECT_EQ(ReadAll(dir.filePath(name)), QByteArray("01\x91\x82\x91\x80"
                                                        "16097\r\n"));
    } else {
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.error, c.error);
      EXPECT_EQ(after.isSymLink(), before.isSymLink());
      EXPECT_EQ(after.isDir(), before.isDir());
      EXPECT_EQ(after.isFile(), before.isFile());
    }
    // Reading the target before and after catches a write that followed the link.
    EXPECT_EQ(ReadAll(outside), outsideBefore);  // a link's target is never written
    EXPECT_FALSE(Entries().join(' ').contains(".tmp")) << Entries().join(' ').toStdString();
  }
}

// A device is refused like a FIFO: it is neither written through nor
// replaced, and it stays a device. The device is a node of our own (the
// null device's numbers), never one of /dev, which a broken save would ruin.
TEST_F(QtPlatformFiles, ADeviceIsRefusedAndStaysADevice) {
  const QByteArray node = QFile::encodeName(dir.filePath("D2405171435.txt"));
  if (mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
  // Only the node may remain afterwards, still a character device, with no temporary file beside
  // it.
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("D2405171435.txt", {"*** 210 ***"});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "同じ名前のデバイスがあります。");
  struct stat after {};
  ASSERT_EQ(stat(node.constData(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(Entries(), QStringList{"D2405171435.txt"});
}

TEST(QtPlatformClock, NowIsAPlausibleLocalTime) {
  // Only ranges are checked. The day may be up to 31 in any month, and the year has a lower bound
  // only.
  const LocalDateTime t = QtPlatform().Now();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59);
}

}  // namespace
}  // namespace tarnel
