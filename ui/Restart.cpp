#include "ui/Restart.h"

#include <QCoreApplication>

#include <algorithm>

#include "game/Game.h"
#include "platform/BackgroundSaveStore.h"
#include "platform/SystemNames.h"
#include "save/SavedGame.h"
#include "world/SaveStore.h"
#include "world/Types.h"

namespace tarnel::ui {

namespace {

// The options this copy sets for the next one; an old value of any of them
// gives way to the new. Both spellings count (--scale 2, --scale=2, and
// Qt's single dash).
bool IsOptionWithValue(const QString& word, const QString& name) {
  return word == QStringLiteral("--") + name || word == QStringLiteral("-") + name;
}
bool IsOptionWithJoinedValue(const QString& word, const QString& name) {
  return word.startsWith(QStringLiteral("--") + name + '=') ||
         word.startsWith(QStringLiteral("-") + name + '=');
}
bool IsHiddenOption(const QString& word) {
  for (const QString& hidden : {kRestartedOption, kDemoOption, kHandoverOption})
    if (word == hidden || word == hidden.mid(1)) return true;
  return false;
}

std::string NoPlaceText() {
  return QCoreApplication::translate("Restart", "保存先がありません。").toStdString();
}

RestartWith WhatToKeep(const Game* game) {
  // No game yet (the splash, the continue question, the lord selection).
  if (!game || game->ended() || game->turnsBegun() == 0) return RestartWith::Nothing;
  if (game->world().playerLord == kDemoPlayer) return RestartWith::NewDemo;
  return RestartWith::SavedGame;
}

}  // namespace

QStringList RestartArguments(const QStringList& old, Zoom zoom, Pace pace, RestartWith with,
                             std::optional<Language> language) {
  QStringList replaced = {QStringLiteral("scale"), QStringLiteral("pace")};
  if (language) replaced << QStringLiteral("lang");
  QStringList arguments;
  for (qsizetype i = 0; i < old.size(); ++i) {
    const QString& word = old[i];
    const auto given = [&word](const QString& name) { return IsOptionWithValue(word, name); };
    const auto joined = [&word](const QString& name) {
      return IsOptionWithJoinedValue(word, name);
    };
    if (std::any_of(replaced.begin(), replaced.end(), given)) {
      ++i;  // and its value
      continue;
    }
    if (std::any_of(replaced.begin(), replaced.end(), joined) || IsHiddenOption(word)) continue;
    arguments << word;
  }
  // The choices go along on the command line, so they hold in the new copy
  // even when the settings file could not be written.
  arguments << QStringLiteral("--scale") << ZoomText(zoom) << QStringLiteral("--pace")
            << PaceText(pace);
  if (language) arguments << QStringLiteral("--lang") << CodeOf(*language);
  if (with == RestartWith::SavedGame) arguments << kRestartedOption;
  if (with == RestartWith::NewDemo) arguments << kDemoOption;
  arguments << kHandoverOption;
  return arguments;
}

bool StartDetachedCopy(const QString& program, const QStringList& arguments) {
  // Our own start rather than QProcess's: a path in the arguments (a replay
  // in a home whose name is not UTF-8) reaches the new copy byte for byte.
  return StartDetachedProgram(program, arguments);
}

RestartResult StartNewCopy(const RestartContext& context, Zoom zoom, Pace pace,
                           std::optional<Language> language) {
  const RestartWith with = context.savedInstead ? RestartWith::SavedGame : WhatToKeep(context.game);
  if (with == RestartWith::SavedGame) {
    // Saves handed over earlier land first; then this turn's start is
    // written here and now, so the new copy finds it whole.
    // A game played without saves (the data folder could not hold them)
    // has no turn's start to hand over: it stays here, never dropped.
    if (!context.savedInstead && !context.game->snapshot())
      return {false,
              QCoreApplication::translate(
                  "Restart",
                  "このゲームは保存されていないため、再起動するとゲームが失われます。"
                  "再起動せずにこのまま続けます。\n新しい設定は次に起動したときから使われます。")};
    if (context.keeper) context.keeper->Finish();
    const WriteResult written =
        context.savedGame
            ? context.savedGame->Write(WriteSavedGame(
                  context.savedInstead ? *context.savedInstead : *context.game->snapshot()))
            : WriteResult{false, {}, NoPlaceText(), {}};
    if (!written.ok)
      return {false, QCoreApplication::translate(
                         "Restart", "ゲームの続きを保存できなかったため、再起動しません。\n") +
                         QString::fromStdString(written.error) + '\n' +
                         QString::fromStdString(written.path)};
  }
  if (!context.startCopy(context.program,
                         RestartArguments(context.arguments, zoom, pace, with, language)))
    return {false, QCoreApplication::translate("Restart", "ゲームを再起動できませんでした。\n") +
                       context.program};
  return {true, {}};
}

}  // namespace tarnel::ui
