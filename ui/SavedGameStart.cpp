#include "ui/SavedGameStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "ui/Edition.h"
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
  QString text =
      QCoreApplication::translate("SavedGameStart", "前回の続きを読み込めませんでした。\n") +
      QDir::toNativeSeparators(path) + QStringLiteral("\n");
  if (line > 0) text += QCoreApplication::translate("SavedGameStart", "%1 行目：").arg(line);
  text += reason + QStringLiteral("\n");
  text += movedTo.isEmpty()
              ? QCoreApplication::translate("SavedGameStart", "このファイルを移せませんでした。")
              : QCoreApplication::translate("SavedGameStart", "このファイルは %1 に移しました。")
                    .arg(QDir::toNativeSeparators(movedTo));
  return text + QCoreApplication::translate("SavedGameStart", "\n新しいゲームを始めます。");
}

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

bool OfferSavedGame(Game& game, const SavedGameFile& file, const SaveChecks& checks) {
  if (!file.exists()) return false;
  const SaveReadResult read = file.Read(checks);
  if (!read.game) {
    SetAsideAndTell(file, read.line, read.reason);
    return false;
  }
  if (!AskToResume(QString::fromStdString(EditionWording().Say(DescribeSavedGame(*read.game)))))
    return false;
  if (const std::string refused = game.Resume(*read.game); !refused.empty()) {
    SetAsideAndTell(file, 0, refused);
    return false;
  }
  return true;
}

}  // namespace tarnel::ui

namespace tarnel::ui {

bool BeginGame(Game& game, Form2& selection, const SavedGameFile& file, SaveStore& keeper,
               const SaveChecks& checks) {
  game.KeepSavedGameIn(&keeper);
  if (OfferSavedGame(game, file, checks)) return true;
  const GameAssets& pictures = game.assets();
  const int chosen = selection.Select({ToQImage(pictures.rosterPortraits[1]),
                                       ToQImage(pictures.rosterPortraits[2]),
                                       ToQImage(pictures.rosterPortraits[3])});
  if (chosen == Form2::kQuit) return false;
  game.Start(chosen);
  return true;
}

}  // namespace tarnel::ui
