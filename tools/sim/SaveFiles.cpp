/*
 * Writes and reads the simulator's save files through the platform's safe-save and saved-game-file
 * code, turning any failure into one English line that starts with the path. Loading builds its
 * checks first, so the random-generator state stored in a save is tried against the same kind of
 * source, draw file or seeded generator, that the game will go on with.
 */
#include "SaveFiles.h"

#include <QString>

#include "platform/SafeSave.h"
#include "platform/SavedGameFile.h"
#include "platform/SystemNames.h"

namespace tarnel::sim {

std::string StoreSave(const std::string& path, const SavedGame& saved) {
  const std::string text = WriteSavedGame(saved);
  const auto failure = SaveFileSafely(NameFromSystem(QByteArray::fromStdString(path)),
                                      QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  return failure ? path + ": " + InEnglish(*failure) : std::string();
}

SaveChecks SaveChecksFor(const ListedRandom* listed) {
  SaveChecks checks = GameSaveChecks();
  if (!listed) {
    // With no draw file, a state starting "draws " is refused with advice; any other state is
    // tried on a throwaway seeded generator and its refusal text, if any, is returned.
    checks.randomState = [](std::string_view state) -> std::string {
      if (state.rfind("draws ", 0) == 0)
        return "the game was saved playing a draw file: resume it with --draws and that file";
      SeededRandom probe(0);
      return probe.RestoreState(state);
    };
  } else {
    checks.randomState = [listed](std::string_view state) {
      // Probing a copy leaves the caller's draw file generator where it was.
      ListedRandom probe = *listed;
      return probe.RestoreState(state);
    };
  }
  return checks;
}

LoadedSave LoadSave(const std::string& path, const ListedRandom* listed) {
  const SaveChecks checks = SaveChecksFor(listed);
  LoadedSave loaded;
  const SaveReadResult read =
      SavedGameFile(NameFromSystem(QByteArray::fromStdString(path))).Read(checks, true);
  if (read.game) {
    loaded.game = *read.game;
    return loaded;
  }
  // The line number is added only when the reader reports one above zero.
  loaded.error = path + (read.line > 0 ? " line " + std::to_string(read.line) : std::string()) +
                 ": " + read.reason;
  return loaded;
}

}  // namespace tarnel::sim
