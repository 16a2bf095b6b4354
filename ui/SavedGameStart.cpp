#include "ui/SavedGameStart.h"

#include <QDir>
#include <QMessageBox>

#include "ui/Form2.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

namespace {

const QString kTitle = QStringLiteral("Tarnel");

// The file is moved aside, never deleted, and the player told why.
void SetAsideAndTell(const SavedGameFile& file, int line, const std::string& reason) {
  const QString movedTo = file.SetAside();
  QMessageBox box(QMessageBox::Warning, kTitle,
                  UnreadableSaveText(file.path(), line, QString::fromStdString(reason), movedTo),
                  QMessageBox::Ok);
  box.setObjectName("UnreadableSave");
  UsePlainButtons(box);
  box.exec();
}

}  // namespace

QString UnreadableSaveText(const QString& path, int line, const QString& reason,
                           const QString& movedTo) {
  QString text = QStringLiteral("前回の続きを読み込めませんでした。\n") +
                 QDir::toNativeSeparators(path) + QStringLiteral("\n");
  if (line > 0) text += QStringLiteral("%1 行目：").arg(line);
  text += reason + QStringLiteral("\n");
  text += movedTo.isEmpty() ? QStringLiteral("このファイルを移せませんでした。")
                            : QStringLiteral("このファイルは %1 に移しました。")
                                  .arg(QDir::toNativeSeparators(movedTo));
  return text + QStringLiteral("\n新しいゲームを始めます。");
}

bool AskToResume(const QString& whichGame, QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, kTitle,
                  QStringLiteral("前回の続きから遊びますか？\n") + whichGame,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("ResumeQuestion");
  box.setDefaultButton(QMessageBox::Yes);
  UsePlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

void KeepAbandonedGame(const SavedGame& saved, ReplayShelf& shelf) {
  // A game resumed from an older save has no record to keep.
  if (!saved.record.fromStart()) return;
  GameRecord record = saved.record;
  record.end = RecordEnd::Abandoned;
  const WorldState& w = saved.world;
  const WriteResult kept = shelf.Keep(record, w.person(w.playerLord).name);
  if (kept.ok) return;
  QMessageBox box(QMessageBox::Warning, kTitle,
                  QStringLiteral("前回のゲームの記録を保存できませんでした。\n") +
                      QString::fromStdString(kept.error) + QStringLiteral("\n") +
                      QString::fromStdString(kept.path),
                  QMessageBox::Ok);
  box.setObjectName("UnkeptRecord");
  UsePlainButtons(box);
  box.exec();
}

bool OfferSavedGame(Game& game, const SavedGameFile& file, const SaveChecks& checks,
                    ReplayShelf* shelf) {
  if (!file.exists()) return false;
  const SaveReadResult read = file.Read(checks);
  if (!read.game) {
    SetAsideAndTell(file, read.line, read.reason);
    return false;
  }
  if (!AskToResume(QString::fromStdString(DescribeSavedGame(*read.game)))) {
    if (shelf) KeepAbandonedGame(*read.game, *shelf);
    return false;
  }
  if (const std::string refused = game.Resume(*read.game); !refused.empty()) {
    SetAsideAndTell(file, 0, refused);
    return false;
  }
  return true;
}

}  // namespace tarnel::ui

namespace tarnel::ui {

bool BeginGame(Game& game, Form2& selection, const SavedGameFile& file, SaveStore& keeper,
               const SaveChecks& checks, ReplayShelf* shelf) {
  game.KeepSavedGameIn(&keeper);
  if (OfferSavedGame(game, file, checks, shelf)) return true;
  const GameAssets& pictures = game.assets();
  const int chosen = selection.Select({ToQImage(pictures.rosterPortraits[1]),
                                       ToQImage(pictures.rosterPortraits[2]),
                                       ToQImage(pictures.rosterPortraits[3])});
  if (chosen == Form2::kQuit) return false;
  game.Start(chosen);
  return true;
}

}  // namespace tarnel::ui
