// The saved game's file and the folders around it: names that are not
// UTF-8, the XDG variables, what stands in the save's or the folder's
// place, leftovers of saves cut short, and saves of a newer version.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ReplayFolder.h"
#include "platform/SavedGameFile.h"
#include "platform/SystemNames.h"

namespace tarnel {
namespace {

// Sets an environment variable for one test, and puts it back.
class ScopedVariable {
 public:
  // Reads the old state before changing anything. A nullopt value unsets the variable, so a test
  // can tell an unset variable apart from one set to an empty value.
  ScopedVariable(const char* name, const std::optional<QByteArray>& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  // Locals are destroyed in reverse order, so an inner ScopedVariable for the same name restores
  // the outer one's value first. For example, HOME made empty at 113 goes back to the non-UTF-8
  // home of 93 before that one restores the original.
  ~ScopedVariable() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  // Only the pointer is kept. Every caller here passes a string literal, which outlives the
  // object.
  const char* name_;
  // qgetenv gives empty bytes both for an unset variable and for one set to empty, so this flag
  // decides whether the destructor sets or unsets.
  bool had_;
  QByteArray old_;
};

// lstat reports a symbolic link as itself, so a link to a regular file gives false here and true
// from IsLink.
bool IsRegularFile(const QByteArray& path) {
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}
bool IsLink(const QByteArray& path) {
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}
// Returns nothing if the folder cannot be opened. The names come in readdir order, so the
// comparisons below use at most one entry.
std::vector<QByteArray> EntriesIn(const QByteArray& folder) {
  std::vector<QByteArray> names;
  DIR* dir = ::opendir(folder.constData());
  while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
    if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
      names.emplace_back(entry->d_name);
  if (dir) ::closedir(dir);
  return names;
}
// Creates or truncates the file with mode 0644. A failing ASSERT returns only from this helper,
// not from the calling test.
void WriteBytes(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path.constData();
  ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
  ::close(fd);
}

// Each byte string, including invalid UTF-8, overlong forms, surrogates, out-of-range and
// truncated sequences, must come back byte for byte from NameFromSystem then NameForSystem.
TEST(SystemNames, EveryByteStringComesBackAsItWas) {
  const std::vector<QByteArray> names = {"plain",
                                         "/home/\xE5\xA4\xAA\xE9\x83\x8E",  // 太郎 in UTF-8
                                         "/home/t\xE9l\xE9",  // Latin-1
                                         "/home/\x91\xBE\x98\x59",  // 太郎 in code page 932
                                         "\xC0\xAF",  // an overlong slash
                                         "\xED\xA0\x80",  // a surrogate written in UTF-8
                                         "\xF4\x90\x80\x80",  // beyond U+10FFFF
                                         "cut\xE5\xA4",  // a sequence cut short
                                         QByteArray("\xFF\xFE\x80", 3)};
  for (const QByteArray& bytes : names) {
    const QString name = NameFromSystem(bytes);
    EXPECT_EQ(NameForSystem(name), bytes) << bytes.toHex().constData();
    // The shown form must not carry QChar 0xDCE9, which the message names as kept bytes leaking
    // into display.
    EXPECT_FALSE(ShownName(name).contains(QChar(0xDCE9))) << "shown without kept bytes";
  }
  // Valid UTF-8 decodes to ordinary characters, not to kept bytes.
  EXPECT_EQ(NameFromSystem("/home/\xE5\xA4\xAA\xE9\x83\x8E"), QStringLiteral("/home/太郎"));
}

// Only an absolute XDG_DATA_HOME is used. Unset, empty, relative and "./" values all fall back to
// $HOME/.local/share, built from HOME's own bytes.
TEST(SystemNames, TheDataFolderFollowsTheXdgRules) {
  const ScopedVariable home("HOME", QByteArray("/home/t\xE9l\xE9"));
  struct Case {
    std::optional<QByteArray> dataHome;
    QByteArray expected;
  };
  const Case cases[] = {
      {std::nullopt, "/home/t\xE9l\xE9/.local/share"},
      {QByteArray(""), "/home/t\xE9l\xE9/.local/share"},
      {QByteArray("relative/data"), "/home/t\xE9l\xE9/.local/share"},  // ignored
      {QByteArray("./data"), "/home/t\xE9l\xE9/.local/share"},
      {QByteArray("/srv/d\xE9ta"), "/srv/d\xE9ta"},
  };
  for (const Case& c : cases) {
    // Scoped to one iteration, so each case starts from the value set at 93's scope.
    const ScopedVariable data("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(NameForSystem(UserDataHome()), c.expected)
        << c.dataHome.value_or("unset").constData();
  }
  const ScopedVariable data("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(NameForSystem(SavedGameFile::DefaultPath()),
            QByteArray("/home/t\xE9l\xE9/.local/share/tarnel/tarnel-save.txt"));
  // With HOME empty there is no place for the save, and DefaultPath gives an empty string.
  const ScopedVariable noHome("HOME", QByteArray());
  EXPECT_TRUE(SavedGameFile::DefaultPath().isEmpty());
}

// XDG_DOCUMENTS_DIR is read from user-dirs.dirs with $HOME expanded, but only from an absolute
// config folder. An absolute folder without the file gives $HOME/Documents.
TEST(SystemNames, TheDocumentsFolderFollowsUserDirsOnlyFromAnAbsoluteConfigFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The folder name contains a byte that is not valid UTF-8, so the expanded path must keep HOME's
  // raw bytes.
  const QByteArray home = dir.path().toUtf8() + "/h\xE9";
  ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
  ASSERT_EQ(::mkdir(home + "/.config", 0700), 0);
  WriteBytes(home + "/.config/user-dirs.dirs",
             "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Bunsho\"\n");
  const ScopedVariable homeVariable("HOME", home);
  {
    const ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(NameForSystem(UserDocumentsFolder()), home + "/Bunsho");
  }
  {
    // Relative: ignored, and ~/.config read instead of a folder under the
    // current one.
    ASSERT_EQ(::chdir(home.constData()), 0);
    // After the chdir, "elsewhere" resolves inside home, so honouring the relative value would
    // find /tmp/wrong.
    const ScopedVariable config("XDG_CONFIG_HOME", QByteArray("elsewhere"));
    ASSERT_EQ(::mkdir("elsewhere", 0700), 0);
    WriteBytes("elsewhere/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/tmp/wrong\"\n");
    EXPECT_EQ(NameForSystem(UserDocumentsFolder()), home + "/Bunsho");
    // Leaves the temporary folder so the working directory is not inside what QTemporaryDir
    // deletes.
    ASSERT_EQ(::chdir("/"), 0);
  }
  {
    const ScopedVariable config("XDG_CONFIG_HOME", home + "/none");
    // The absolute config folder does not exist, so no user-dirs.dirs is found and the fallback
    // applies.
    EXPECT_EQ(NameForSystem(UserDocumentsFolder()), home + "/Documents");
  }
}

// Each test gets a fresh temporary folder. root holds its path as bytes for the POSIX calls.
class SavedGameFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QByteArray root;
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path().toUtf8();
  }
};

// A home in a legacy encoding: the save is written into that very folder,
// not into a new one beside it, and read back from it.
TEST_F(SavedGameFiles, AHomeNamedInALegacyEncodingKeepsTheSaveInsideIt) {
  // If any step re-encoded this name, it would create a second folder in root.
  const QByteArray home = root + "/\x91\xBE\x98\x59";
  ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
  const ScopedVariable homeVariable("HOME", home);
  const ScopedVariable data("XDG_DATA_HOME", std::nullopt);
  SavedGameFile file(SavedGameFile::DefaultPath());
  const WriteResult written = file.Write("tarnel-save 1\n");
  ASSERT_TRUE(written.ok) << written.error;
  EXPECT_TRUE(IsRegularFile(home + "/.local/share/tarnel/tarnel-save.txt"));
  // root must hold the home folder alone. A twin made from a re-encoded name would show up as a
  // second entry.
  EXPECT_EQ(EntriesIn(root), std::vector<QByteArray>{"\x91\xBE\x98\x59"}) << "nothing beside it";
  EXPECT_TRUE(file.exists());
  EXPECT_EQ(file.Read({}).line, 2) << "read back from the same file: " << file.Read({}).reason;
  file.Remove();
  EXPECT_FALSE(file.exists());
}

// The replays too: kept in that very folder, listed from it, the oldest
// removed from it, and a new copy started with a path in it gets its bytes.
TEST_F(SavedGameFiles, AHomeNamedInALegacyEncodingKeepsTheReplaysInsideIt) {
  const QByteArray home = root + "/\x91\xBE\x98\x59";
  ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
  const ScopedVariable homeVariable("HOME", home);
  const ScopedVariable data("XDG_DATA_HOME", std::nullopt);
  // Each call to the clock returns the next second, so every kept replay gets a distinct time and
  // the oldest is well defined.
  int second = 0;
  ReplayFolder replays(ReplayFolder::DefaultPath(),
                       [&second] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0, second++)); });
  GameRecord record;
  record.lord = 1;
  record.random = "seed 1";
  record.end = RecordEnd::Lost;
  // Keeps one more than kKeptReplays, so exactly one must be removed to stay within the limit.
  for (int i = 0; i < kKeptReplays + 1; ++i) {
    const WriteResult kept = replays.Keep(record, {"曹操", 210, 211});
    ASSERT_TRUE(kept.ok) << kept.error;
  }
  EXPECT_EQ(EntriesIn(root), std::vector<QByteArray>{"\x91\xBE\x98\x59"}) << "nothing beside it";
  const std::vector<KeptReplay> listed = replays.List();
  ASSERT_EQ(listed.size(), std::size_t(kKeptReplays)) << "one removed";
  EXPECT_EQ(replays.lastRemoved().size(), 1);
  EXPECT_TRUE(
      NameForSystem(listed.front().path).startsWith(home + "/.local/share/tarnel/replays/"));
  EXPECT_TRUE(IsRegularFile(NameForSystem(listed.front().path)));

  // A program started with that path as its argument writes what it got.
  const QByteArray told = root + "/told";
  // In the sh -c script, $0 is the replay path and $1 is the output file, so printf writes the
  // replay path's bytes as the program received them.
  ASSERT_TRUE(StartDetachedProgram(
      QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"$0\" > \"$1\""),
                                  listed.front().path, NameFromSystem(told)}));
  // The program runs detached, so this polls up to 200 × 10 ms = 2 s for the file. The extra 20 ms
  // allows for the file existing before printf has finished writing.
  for (int i = 0; i < 200 && !IsRegularFile(told); ++i) ::usleep(10'000);
  ::usleep(20'000);
  QFile result(QString::fromUtf8(told));
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(result.readAll(), NameForSystem(listed.front().path));
  // A program that cannot be started makes StartDetachedProgram return false.
  EXPECT_FALSE(StartDetachedProgram(QStringLiteral("/nonexistent/program"), {}));
}

// The writer never replaces a link, so the reader must not follow one: the
// same old turn would be offered at every start.
TEST_F(SavedGameFiles, ALinkInPlaceOfTheSaveIsRefusedAndMovedAsideAsALink) {
  // The target is a valid one-line save, so the link itself is the only reason for refusing it.
  WriteBytes(root + "/elsewhere.txt", "tarnel-save 1\n");
  ASSERT_EQ(
      ::symlink((root + "/elsewhere.txt").constData(), (root + "/tarnel-save.txt").constData()), 0);
  SavedGameFile file(dir.filePath("tarnel-save.txt"));
  const SaveReadResult read = file.Read({});
  EXPECT_FALSE(read.game);
  EXPECT_EQ(read.line, 0);
  ASSERT_EQ(read.problem.kind, SaveProblem::Kind::Unreadable);
  // The problem value carries the Japanese text for the player, while reason stays in English.
  EXPECT_NE(read.problem.values.at(0).find("シンボリックリンク"), std::string::npos);
  EXPECT_EQ(read.reason, "not a regular file (a symbolic link)") << "English for the simulator";
  // Passing true as the second argument follows the link and reads the target like a regular file.
  EXPECT_EQ(file.Read({}, true).line, 2) << "the simulator follows it";
  // SetAside renames the link itself to .bad. lstat then sees a link there, and the target is left
  // untouched.
  EXPECT_EQ(file.SetAside(), dir.filePath("tarnel-save.txt.bad"));
  EXPECT_TRUE(IsLink(root + "/tarnel-save.txt.bad"));
  EXPECT_TRUE(IsRegularFile(root + "/elsewhere.txt")) << "what it pointed to stays";
  EXPECT_FALSE(file.exists());
}

// Only regular files named ".tarnel-save.txt.<non-empty>.tmp" are removed, so the count is 2. An
// empty middle part, another save's name, a missing .tmp, a link and a folder all stay.
TEST_F(SavedGameFiles, OnlyTheGamesOwnLeftoversAreRemoved) {
  const QByteArray folder = root;
  for (const char* name : {".tarnel-save.txt.k3j9x.tmp", ".tarnel-save.txt.1.tmp"})
    WriteBytes(folder + "/" + name, "cut short");
  const std::vector<QByteArray> kept = {"/tarnel-save.txt", "/.tarnel-save.txt..tmp",
                                        "/.D2100101000.txt.abc.tmp", "/.tarnel-save.txt.abc"};
  for (const QByteArray& name : kept) WriteBytes(folder + name, "not ours");
  ASSERT_EQ(::symlink("/etc/hostname", (folder + "/.tarnel-save.txt.link.tmp").constData()), 0);
  ASSERT_EQ(::mkdir(folder + "/.tarnel-save.txt.dir.tmp", 0700), 0);
  SavedGameFile file(dir.filePath("tarnel-save.txt"));
  EXPECT_EQ(file.RemoveLeftovers(), 2);
  for (const QByteArray& name : kept) EXPECT_TRUE(IsRegularFile(folder + name)) << name.constData();
  EXPECT_TRUE(IsLink(folder + "/.tarnel-save.txt.link.tmp"));
  // Nothing matching is left, so a second call removes nothing.
  EXPECT_EQ(file.RemoveLeftovers(), 0);
}

// FolderInTheWay gives nullopt when the folders are missing or are real folders, and
// FileKind::Regular when a regular file sits at the folder or at any folder above it. An empty
// path gives Missing.
TEST_F(SavedGameFiles, AFileWhereTheFolderShouldBeIsNamedAsWhatItIs) {
  WriteBytes(root + "/plain", "");
  struct Case {
    const char* path;
    std::optional<FileKind> inTheWay;
  };
  const Case cases[] = {
      {"/tarnel/tarnel-save.txt", std::nullopt},  // missing: the first save makes it
      {"/plain/tarnel-save.txt", FileKind::Regular},
      {"/plain/tarnel/tarnel-save.txt", FileKind::Regular},  // a file above it
      {"/tarnel-save.txt", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SavedGameFile(dir.path() + c.path).FolderInTheWay(), c.inTheWay) << c.path;
  EXPECT_EQ(SavedGameFile(QString()).FolderInTheWay(), FileKind::Missing) << "no home";
}

// Only "tarnel-save", one space, a plain decimal number and a line end (\n or \r\n) are
// recognised. 4 and 17 count as newer; 1, 0, -3, a trailing letter, no line end, two spaces, a
// different word and an overflowing number do not.
TEST(SavedGameVersions, OnlyAWellFormedNewerVersionCountsAsNewer) {
  const std::pair<QByteArray, bool> cases[] = {
      {"tarnel-save 4\ncalendar", true}, {"tarnel-save 17\r\n", true},
      {"tarnel-save 1\n", false},        {"tarnel-save 0\n", false},
      {"tarnel-save -3\n", false},       {"tarnel-save 2x\n", false},
      {"tarnel-save 2", false},          {"tarnel-save  2\n", false},
      {"tarnel-saved 2\n", false},       {"tarnel-save 99999999999\n", false},
  };
  for (const auto& [first, newer] : cases)
    EXPECT_EQ(FromNewerVersion(first), newer) << first.constData();
}

}  // namespace
}  // namespace tarnel
