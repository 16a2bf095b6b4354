/*
 * Runs start-up when a save file may exist. BeginGame first points the game at the save store,
 * then asks OfferSavedGame what to do with the file, and starts a new game through BeginUnkeptGame
 * unless the old game was resumed or the player quit. OfferSavedGame checks the file in order:
 * whether it exists, whether a newer version wrote it, whether it reads cleanly, what the player
 * answers, and whether Game::Resume accepts it. Each refusal is told in a modal QMessageBox, and
 * an unplayable file is moved aside, never deleted.
 */
#include "ui/SavedGameStart.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/SystemNames.h"
#include "ui/Edition.h"
#include "ui/LordSelection.h"
#include "ui/ModalWindow.h"
#include "ui/Pixels.h"
#include "ui/SaveTexts.h"
#include "ui/Style.h"
#include "world/History.h"

namespace tarnel::ui {

namespace {

// The title shared by every box in this file.
const QString kTitle = QStringLiteral("Tarnel");

// The file is moved aside, never deleted, and the player told why.
void SetAsideAndTell(const SavedGameFile& file, int line, const SaveProblem& problem) {
  // An empty result means the file could not be moved, and UnreadableSaveText then says so.
  const QString movedTo = file.SetAside();
  QMessageBox box(QMessageBox::Warning, kTitle,
                  UnreadableSaveText(file.path(), line, SaveProblemText(problem), movedTo),
                  QMessageBox::Ok);
  box.setObjectName("UnreadableSave");
  UsePlainButtons(box);
  box.exec();
}

// The game goes on; only its replay from the first turn is lost.
void TellDamagedRecord(const QString& path, int line) {
  // The shown file name fills %1 and the line number fills %2.
  QMessageBox box(QMessageBox::Information, kTitle,
                  QCoreApplication::translate(
                      "SavedGameStart",
                      "前回の続きから遊びます。ただし、保存されていたゲームの記録が壊れていた"
                      "ため（%1 の %2 行目）、このゲームは最初から再生できません。")
                      .arg(ShownName(path))
                      .arg(line),
                  QMessageBox::Ok);
  box.setObjectName("DamagedRecord");
  UsePlainButtons(box);
  box.exec();
}

}  // namespace

// Builds the text line by line: the heading, the file's shown name, the optional line prefix with
// the bounded reason, where the file went, then the new game.
QString UnreadableSaveText(const QString& path, int line, const QString& reason,
                           const QString& movedTo) {
  QString text =
      QCoreApplication::translate("SavedGameStart", "前回の続きを読み込めませんでした。\n") +
      ShownName(path) + QStringLiteral("\n");
  text += AtLine(line) + BoundedReason(reason) + QStringLiteral("\n");
  // An empty movedTo is the mark of a failed SetAside.
  text += movedTo.isEmpty()
              ? QCoreApplication::translate("SavedGameStart", "このファイルを移せませんでした。")
              : QCoreApplication::translate("SavedGameStart", "このファイルは %1 に移しました。")
                    .arg(ShownName(movedTo));
  return text + QCoreApplication::translate("SavedGameStart", "\n新しいゲームを始めます。");
}

// Yes is the default button, so Enter resumes. No, or any other way the box closes, returns false.
bool AskToResume(const QString& whichGame, QWidget* parent) {
  QMessageBox box(
      QMessageBox::NoIcon, kTitle,
      QCoreApplication::translate("SavedGameStart", "前回の続きから遊びますか？\n") + whichGame,
      QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("ResumeQuestion");
  box.setDefaultButton(QMessageBox::Yes);
  UsePlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

// The record is copied and marked Abandoned. The shelf receives the player lord's name and the
// years from kFirstYear to the save's current year.
bool KeepAbandonedGame(const SavedGame& saved, ReplayShelf& shelf, bool running) {
  // A game resumed from an older save has no record to keep.
  if (!saved.record.fromStart()) return true;
  GameRecord record = saved.record;
  record.end = RecordEnd::Abandoned;
  const WorldState& w = saved.world;
  const WriteResult kept = shelf.Keep(record, {w.person(w.playerLord).name, kFirstYear, w.year});
  // On failure, the box shows the store's error and path. The `running` flag chooses between two
  // headings, and the function then returns false.
  if (kept.ok) return true;
  QMessageBox box(
      QMessageBox::Warning, kTitle,
      (running ? QCoreApplication::translate("SavedGameStart",
                                             "このゲームの記録を保存できませんでした。\n")
               : QCoreApplication::translate("SavedGameStart",
                                             "前回のゲームの記録を保存できませんでした。\n")) +
          QString::fromStdString(kept.error) + QStringLiteral("\n") +
          ShownName(QString::fromStdString(kept.path)),
      QMessageBox::Ok);
  box.setObjectName("UnkeptRecord");
  UsePlainButtons(box);
  box.exec();
  return false;
}

// No is the default, so Enter keeps the newer save and leads to Quit.
bool AskToReplaceNewerSave(const QString& path, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, kTitle, NewerSaveQuestion(ShownName(path)),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("NewerSave");
  box.setDefaultButton(QMessageBox::No);
  UsePlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

SavedGameOffer OfferSavedGame(Game& game, const SavedGameFile& file, const SaveChecks& checks,
                              bool ask, ReplayShelf* shelf) {
  // With no file there is nothing to ask; the new game starts.
  if (!file.exists()) return SavedGameOffer::NewGame;
  // Checked before Read, so a newer save is never set aside as unreadable. Yes gives NewGame,
  // whose saves replace the file; No gives Quit.
  if (file.IsFromNewerVersion())
    return AskToReplaceNewerSave(file.path()) ? SavedGameOffer::NewGame : SavedGameOffer::Quit;
  const SaveReadResult read = file.Read(checks);
  // The file is moved aside, and the new game starts.
  if (!read.game) {
    SetAsideAndTell(file, read.line, read.problem);
    return SavedGameOffer::NewGame;
  }
  // With ask false the question is skipped and the game is resumed straight away.
  if (ask &&
      !AskToResume(QString::fromStdString(EditionWording().Say(DescribeSavedGame(*read.game))))) {
    // The question closed by a restart (a zoom, a language) is no answer:
    // the new copy asks again, and nothing is kept yet.
    if (ModalWindow::Aborted()) return SavedGameOffer::Quit;
    // A failure to keep the record is already told inside KeepAbandonedGame; the new game starts
    // either way. With no shelf, nothing is kept.
    if (shelf) KeepAbandonedGame(*read.game, *shelf);
    return SavedGameOffer::NewGame;
  }
  if (const std::string refused = game.Resume(*read.game); !refused.empty()) {
    // Only the draws can still be refused here.
    SetAsideAndTell(file, 0, {SaveProblem::Kind::DrawsRefused, {}});
    return SavedGameOffer::NewGame;
  }
  // A damaged record does not stop the resume; the player is only told that the replay is lost.
  if (!read.game->recordDamaged.empty())
    TellDamagedRecord(file.path(), read.game->recordDamagedLine);
  return SavedGameOffer::Resumed;
}

}  // namespace tarnel::ui

namespace tarnel::ui {

// A new demo starts at once, with no selection. The selection is offered roster portraits 1 to 3;
// index 0 is not shown.
bool BeginUnkeptGame(Game& game, LordSelection& selection, Beginning beginning) {
  if (beginning == Beginning::NewDemo) {
    game.Start(LordSelection::kDemo);
    return true;
  }
  const GameAssets& pictures = game.assets();
  const int chosen = selection.Select({ToQImage(pictures.rosterPortraits[1]),
                                       ToQImage(pictures.rosterPortraits[2]),
                                       ToQImage(pictures.rosterPortraits[3])});
  // Quitting in the selection starts no game and returns false.
  if (chosen == LordSelection::kQuit) return false;
  game.Start(chosen);
  return true;
}

// The store is attached before anything else, so every path, whether resumed, new or demo, saves
// through `keeper`. A demo's restart skips the saved game altogether.
bool BeginGame(Game& game, LordSelection& selection, const SavedGameFile& file, SaveStore& keeper,
               const SaveChecks& checks, Beginning beginning, ReplayShelf* shelf) {
  game.KeepSavedGameIn(&keeper);
  if (beginning != Beginning::NewDemo) {
    // The question is asked unless this run is a restart that resumes without asking.
    switch (
        OfferSavedGame(game, file, checks, beginning != Beginning::ResumeWithoutAsking, shelf)) {
      case SavedGameOffer::Resumed: return true;
      case SavedGameOffer::Quit: return false;
      case SavedGameOffer::NewGame: break;
    }
  }
  return BeginUnkeptGame(game, selection, beginning);
}

}  // namespace tarnel::ui
