#include "platform/ReplayFolder.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include "platform/FileChecks.h"
#include "platform/SafeSave.h"
#include "platform/SystemNames.h"

#include <cstdio>

namespace tarnel {

namespace {

// A 200-year game's record is well under a megabyte.
constexpr qint64 kLargestRecord = 32 * 1024 * 1024;

const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss");

// "<date>-<time>-<lord>-<first year>-<last year>-<end>.txt", with "-2",
// "-3" … before ".txt" when two games stop in the same second; the years
// may be missing.
const QRegularExpression& ReplayName() {
  static const QRegularExpression name(QStringLiteral(
      "^(\\d{8}-\\d{6})-(.+?)(?:-(\\d{1,4})-(\\d{1,4}))?-(playing|won|lost|fell|abandoned)(-\\d+)?"
      "\\.txt$"));
  return name;
}

// A lord's name as a part of a file name: no space, nothing that separates
// folders.
QString SafeNamePart(const QString& name) {
  QString part = name;
  part.replace(QRegularExpression(QStringLiteral("[\\s/\\\\\\x00-\\x1f]")), QStringLiteral("_"));
  return part.isEmpty() ? QStringLiteral("-") : part.left(16);
}

}  // namespace

QString ReplayFolder::DefaultPath() {
  // Spelt as the system does: a home whose name is not UTF-8 keeps them.
  const QString data = UserDataHome();
  return data.isEmpty() ? QString() : data + QStringLiteral("/tarnel/replays");
}

ReplayFolder::ReplayFolder(QString folder, std::function<QDateTime()> clock, NameSpeller spell)
    : folder_(std::move(folder)), clock_(std::move(clock)), spell_(std::move(spell)) {
  if (!clock_) clock_ = [] { return QDateTime::currentDateTime(); };
  if (!spell_) spell_ = [](const std::string& name) { return QString::fromStdString(name); };
}

WriteResult ReplayFolder::Keep(const GameRecord& record, const ReplayLabel& label) {
  const std::string_view endWord = RecordEndWord(record.end);
  QString stem = clock_().toString(kTimeFormat) + QLatin1Char('-') +
                 SafeNamePart(spell_(label.lordName)) + QLatin1Char('-');
  if (label.firstYear > 0 && label.lastYear >= label.firstYear)
    stem += QStringLiteral("%1-%2-").arg(label.firstYear).arg(label.lastYear);
  stem += QString::fromLatin1(endWord.data(), static_cast<qsizetype>(endWord.size()));
  WriteResult result;
  // The folder first: where it cannot be (a file in its place), no name
  // in it can be looked for either. Spelt as the system spells it, as every
  // name here: a home whose name is not UTF-8 keeps its replays.
  if (MakeFolders(folder_) != 0 || KindAt(folder_, true) != FileKind::Folder) {
    result.ok = false;
    result.path = ShownName(folder_).toStdString();
    result.error = QCoreApplication::translate("ReplayFolder", "記録のフォルダを作れませんでした。")
                       .toStdString();
    return result;
  }
  // A free name: only a name that is there already moves on to the next.
  QString path = PathOf(stem + QStringLiteral(".txt"));
  for (int n = 2; n <= kKeptReplays + 2; ++n) {
    const FileKind kind = KindAt(path, false);
    if (kind == FileKind::Missing || kind == FileKind::Unknown) break;
    path = PathOf(stem + QStringLiteral("-%1.txt").arg(n));
  }
  const std::string text = WriteRecord(record);
  // An abandoned game offered again (いいえ twice, the program closed in
  // between) is kept once.
  if (record.end == RecordEnd::Abandoned)
    if (const QString same = SameRecordKept(text); !same.isEmpty()) {
      result.path = ShownName(same).toStdString();
      return result;
    }
  result.path = ShownName(path).toStdString();
  if (const auto failure =
          SaveFileSafely(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())))) {
    result.ok = false;
    result.error = ForThePlayer(*failure);
    return result;
  }
  RemoveOldest(path);
  return result;
}

QString ReplayFolder::SameRecordKept(const std::string& text) const {
  for (const KeptReplay& kept : List()) {
    if (kept.end != RecordEnd::Abandoned) continue;
    const FileBytes file = ReadRegularFile(kept.path, kLargestRecord);
    if (file.error.empty() && std::string_view(file.bytes.constData(),
                                               static_cast<std::size_t>(file.bytes.size())) == text)
      return kept.path;
  }
  return {};
}

QString ReplayFolder::PathOf(const QString& name) const {
  return folder_ + QLatin1Char('/') + name;
}

std::vector<KeptReplay> ReplayFolder::List() const {
  std::vector<KeptReplay> kept;
  for (const QString& name : FileNamesIn(folder_))
    if (auto replay = KeptReplayAt(PathOf(name))) kept.push_back(std::move(*replay));
  // Newest first: the names begin with the time, and a later "-N" is newer.
  std::reverse(kept.begin(), kept.end());
  return kept;
}

std::optional<KeptReplay> KeptReplayAt(const QString& path) {
  const QRegularExpressionMatch match = ReplayName().match(FileNameOf(path));
  if (!match.hasMatch()) return std::nullopt;
  KeptReplay replay;
  replay.path = path;
  replay.when = QDateTime::fromString(match.captured(1), kTimeFormat);
  replay.lord = match.captured(2);
  replay.firstYear = match.captured(3).toInt();
  replay.lastYear = match.captured(4).toInt();
  replay.end = RecordEndOfWord(match.captured(5).toStdString()).value_or(RecordEnd::Playing);
  return replay;
}

void ReplayFolder::RemoveOldest(const QString& justWritten) {
  // By when each was written, not by its name: a name can say any date
  // (a clock set wrong, a file copied in), and the replay just written is
  // never the one to go.
  struct Aged {
    QString path;
    QDateTime written;
  };
  std::vector<Aged> kept;
  for (const KeptReplay& replay : List())
    if (replay.path != justWritten) kept.push_back({replay.path, ModifiedAt(replay.path)});
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Aged& a, const Aged& b) { return a.written > b.written; });
  lastRemoved_.clear();
  for (std::size_t i = kKeptReplays - 1; i < kept.size(); ++i)
    if (RemoveFile(kept[i].path)) lastRemoved_ << kept[i].path;
  // Told where a player who looks for an old replay can find it said.
  for (const QString& removed : lastRemoved_)
    std::fprintf(stderr, "tarnel: %s\n",
                 QCoreApplication::translate("ReplayFolder", "古い記録を削除しました：%1")
                     .arg(ShownName(removed))
                     .toLocal8Bit()
                     .constData());
}

LoadedRecord LoadRecordFile(const QString& path, const SaveChecks& checks) {
  LoadedRecord loaded;
  const FileBytes file = ReadRegularFile(path, kLargestRecord);
  if (!file.error.empty()) {
    loaded.reason = file.error;
    loaded.fileFailure = file.failure;
    return loaded;
  }
  const std::string_view text(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
  if (text.rfind(kSaveFormat, 0) == 0) {
    SaveReadResult read = ReadSavedGame(text, checks);
    if (!read.game) {
      loaded.line = read.line;
      loaded.reason = read.reason;
      loaded.saveProblem = read.problem;
    } else if (!read.game->record.fromStart()) {
      // Said as it is: the record was damaged (its line and why), or the
      // game was resumed from a save of an older version that kept none.
      loaded.line = read.game->recordDamagedLine;
      loaded.reason = read.game->recordDamagedLine > 0
                          ? "the saved game's record is damaged (" + read.game->recordDamaged +
                                "), so it does not reach back to its first turn"
                          : "the saved game's record does not reach back to its first turn (it "
                            "was resumed from a save of an older version)";
      loaded.problem = RecordProblem::NotFromStart;
    } else {
      loaded.record = read.game->record;
      loaded.saved = std::move(read.game);
    }
    return loaded;
  }
  RecordReadResult read = ReadRecord(text);
  loaded.record = std::move(read.record);
  loaded.line = read.line;
  loaded.reason = std::move(read.reason);
  loaded.problem = read.problem;
  return loaded;
}

QString RecordEndText(RecordEnd end) {
  switch (end) {
    case RecordEnd::Won: return QCoreApplication::translate("ReplayFolder", "勝利");
    case RecordEnd::Lost: return QCoreApplication::translate("ReplayFolder", "敗北");
    case RecordEnd::Fell: return QCoreApplication::translate("ReplayFolder", "滅亡");
    case RecordEnd::Abandoned: return QCoreApplication::translate("ReplayFolder", "中断");
    case RecordEnd::Playing: break;
  }
  return QCoreApplication::translate("ReplayFolder", "途中");
}

}  // namespace tarnel
