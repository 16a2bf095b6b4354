#pragma once
// The kept replays: one record a file in the "replays" folder beside the
// saved game (~/.local/share/tarnel/replays on Linux), named with the date
// and time the game stopped, the player's lord (in the edition's script:
// "曹操", or "Cao_Cao" in English), the years it ran and how it ended, e.g.
// "20261213-101502-曹操-210-231-won.txt". Names without the years (kept
// before replays were named with them) are listed too. The newest 50 are
// kept; older ones go.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "game/ReplayShelf.h"
#include "platform/FileChecks.h"
#include "save/Record.h"
#include "save/SavedGame.h"

namespace tarnel {

inline constexpr int kKeptReplays = 50;

struct KeptReplay {
  QString path;
  QDateTime when;  // from the name
  QString lord;  // from the name, as written there (a space written "_")
  int firstYear = 0;  // from the name; 0 when it has no years
  int lastYear = 0;
  RecordEnd end = RecordEnd::Playing;  // from the name
};

// A kept replay's path as the list reads it; nothing for another name.
std::optional<KeptReplay> KeptReplayAt(const QString& path);

class ReplayFolder final : public ReplayShelf {
 public:
  // The folder in the player's data folder.
  static QString DefaultPath();

  // How a lord's name is spelt in a file name: in the edition's script.
  using NameSpeller = std::function<QString(const std::string&)>;

  explicit ReplayFolder(QString folder, std::function<QDateTime()> clock = {},
                        NameSpeller spell = {});
  const QString& folder() const { return folder_; }

  // Written safely; the folder is made when missing; once the new one is
  // written, the oldest beyond the newest 50 (by when they were written,
  // never the new one) are removed and named on the error stream. An
  // abandoned game kept already is not kept twice.
  WriteResult Keep(const GameRecord& record, const ReplayLabel& label) override;
  // The kept replays, newest first; files of other names are left alone.
  std::vector<KeptReplay> List() const;
  // What the last Keep removed.
  const QStringList& lastRemoved() const { return lastRemoved_; }

 private:
  // The path of a file of this name in the folder.
  QString PathOf(const QString& name) const;
  void RemoveOldest(const QString& justWritten);
  QString SameRecordKept(const std::string& text) const;

  QString folder_;
  std::function<QDateTime()> clock_;
  NameSpeller spell_;
  QStringList lastRemoved_;
};

struct LoadedRecord {
  std::optional<GameRecord> record;
  std::optional<SavedGame> saved;  // when the file was a saved game
  int line = 0;  // else the line that is wrong (0: the file as a whole)
  std::string reason;  // in the player's words when the file could not be read
  std::optional<FileFailure> fileFailure;  // that failure as data (the simulator's English)
  // What was wrong inside the file, as data; `reason` then says it in English.
  RecordProblem problem = RecordProblem::None;
  std::optional<SaveProblem> saveProblem;  // when the file was a saved game
};

// A record from a file: a record, or a saved game (read with `checks`) and
// its record from its first turn. Read as a regular file only, never larger
// than a record can be.
LoadedRecord LoadRecordFile(const QString& path, const SaveChecks& checks);

// The end as the player reads it: 勝利, 敗北, 滅亡, 中断, or 途中.
QString RecordEndText(RecordEnd end);

}  // namespace tarnel
