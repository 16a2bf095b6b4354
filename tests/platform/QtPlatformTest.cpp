#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "people/NameTables.h"
#include "platform/Cp932.h"
#include "platform/QtPlatform.h"

namespace tarnel {
namespace {

// Expected bytes come from the WINDOWS-31J table (the IBM extension codes
// FA..FC, which is what Windows writes), never from another encoder.
const QByteArray kIbmExtensionNames("\xFA\xB9\xFA\xC2\xFA\xCF\xFB\x57\xFB\x6A\xFB\xAA\r\n", 14);
// 01曹操16097 and 10曹丕 175 7 7 曹操 of the opening roster.
const QByteArray kRosterLines(
    "01\x91\x82\x91\x80" "16097\r\n"
    "10\x91\x82\x98\xA1 175 7 7 \x91\x82\x91\x80\r\n");

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll();
}

TEST(Cp932Encoding, GivenNamesOfTheIbmExtensionsGetTheirCodePage932Bytes) {
  const EncodedText encoded = EncodeCp932Lines({"彧惲昕煇琮諶"});
  EXPECT_EQ(encoded.error, "");
  EXPECT_EQ(encoded.bytes, kIbmExtensionNames);
}

TEST(Cp932Encoding, EveryLineEndsInCrLfAndNothingElseIsAdded) {
  EXPECT_EQ(EncodeCp932Lines({"01曹操16097", "10曹丕 175 7 7 曹操"}).bytes, kRosterLines);
  EXPECT_EQ(EncodeCp932Lines({"", "19 0 0 0 "}).bytes, QByteArray("\r\n19 0 0 0 \r\n"));
  EXPECT_EQ(EncodeCp932Lines({}).bytes, QByteArray());
}

TEST(Cp932Encoding, EveryNameCharacterAndFixedTextHasACode) {
  const std::vector<std::string> texts = {
      kSurnamesA, kSurnamesB, kSurnamesC, kGivenNames, "*** 215 ***",
      "夏侯淵(曹操 配下) 死す", "曹操 死す", "後継者が誰もいません・・・", "215曹操は滅亡した",
      "曹丕(曹操 の子) が継ぎました", "配下の 夏侯淵 が継ぎました", "曹融(曹操の子) 生"};
  const EncodedText encoded = EncodeCp932Lines(texts);
  EXPECT_EQ(encoded.error, "");
  // Decoding gives the texts back, character for character.
  QStringDecoder decode("windows-31j");
  const QString back = decode.decode(encoded.bytes);
  QString expected;
  for (const auto& t : texts) expected += QString::fromStdString(t) + "\r\n";
  EXPECT_EQ(back, expected);
}

TEST(Cp932Encoding, ACharacterWithoutACodeIsNamedInTheError) {
  const EncodedText encoded = EncodeCp932Lines({"曹操", "曹😀"});
  EXPECT_TRUE(encoded.bytes.isEmpty());
  EXPECT_NE(encoded.error.find("「😀」"), std::string::npos) << encoded.error;
}

class QtPlatformFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};

TEST_F(QtPlatformFiles, WritesCodePage932WithCrLfIntoItsFolderReplacingAnOldFile) {
  QtPlatform platform(dir.path());
  {
    QFile old(dir.filePath("D2405171435.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer roster that must disappear completely\r\n");
  }
  const WriteResult r =
      platform.WriteTextFile("D2405171435.txt", {"01曹操16097", "10曹丕 175 7 7 曹操"});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.path, dir.filePath("D2405171435.txt").toStdString());
  EXPECT_EQ(ReadAll(dir.filePath("D2405171435.txt")), kRosterLines);
  EXPECT_EQ(Entries(), QStringList{"D2405171435.txt"});  // no temporary file left
}

TEST_F(QtPlatformFiles, AnEmptyChronicleIsAFileOfNoBytes) {
  QtPlatform platform(dir.path());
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
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(QtPlatformFiles, AFolderInTheWayOfTheFileIsReported) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("D2405171435.txt"));
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("D2405171435.txt", {"x"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("フォルダー"), std::string::npos) << r.error;
  EXPECT_TRUE(QFileInfo(dir.filePath("D2405171435.txt")).isDir());
}

TEST_F(QtPlatformFiles, AnUnencodableLineWritesNothing) {
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("P2405171435.txt", {"한"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("「한」"), std::string::npos) << r.error;
  EXPECT_TRUE(Entries().isEmpty());
}

// A full disk, made with a file size limit: the write fails part-way and
// the older file of that name must survive whole.
TEST_F(QtPlatformFiles, AWriteThatFailsPartWayLeavesTheOlderFileWhole) {
  const QString path = dir.filePath("P2405171435.txt");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
  }
  std::vector<std::string> lines(2000, "曹操(曹嵩 の子) が継ぎました");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const WriteResult r = QtPlatform(dir.path()).WriteTextFile("P2405171435.txt", lines);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "最後まで書き込めませんでした（ディスクの空き不足など）。");
  EXPECT_EQ(ReadAll(path), QByteArray("old\r\n"));
  EXPECT_EQ(Entries(), QStringList{"P2405171435.txt"});
}

TEST(QtPlatformDevices, AFullDeviceIsReportedAndStaysADevice) {
  struct stat before{};
  if (stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode)) GTEST_SKIP() << "no /dev/full";
  const WriteResult r = QtPlatform("/dev").WriteTextFile("full", {"*** 210 ***"});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.path, "/dev/full");
  EXPECT_EQ(r.error, "最後まで書き込めませんでした（ディスクの空き不足など）。");
  struct stat after{};
  ASSERT_EQ(stat("/dev/full", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
}

TEST(QtPlatformClock, NowIsAPlausibleLocalTime) {
  const LocalDateTime t = QtPlatform().Now();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59);
}

}  // namespace
}  // namespace tarnel
