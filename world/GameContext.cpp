/*
 * GameContext holds the services the rules use: the world, the view, the draws and the platform.
 * Its constructor gives each slot from 1 its roster portrait, and opening-roster slots their face
 * recipe. EndProgram runs the BeforeProgramEnds hook before recording the end and unwinding. The
 * chooser and the export question pass each answer to a note hook before returning it.
 */
#include "world/GameContext.h"

#include "world/Scenario.h"

namespace tarnel {

GameContext::GameContext(GameView& view, RandomSource& random, Platform& platform,
                         GameAssets assets)
    : view_(view), random_(random), platform_(platform), assets_(std::move(assets)) {
  for (PersonId slot = 1; slot < kPersonSlots; ++slot) {
    Person& p = world_.person(slot);
    p.portrait = assets_.rosterPortraits[static_cast<std::size_t>(slot)];
    if (InOpeningRoster(slot)) p.face = FaceRecipe::Roster(slot);
  }
  // Slot 0 keeps the blank face, always.
}

void GameContext::EndProgram(GameEnd how) {
  // The hook runs while end_ still holds its old value and before the view is told.
  BeforeProgramEnds(how);
  end_ = how;
  timerArmed_ = false;
  view_.EndProgram();
  throw ProgramEnded{};
}

PersonId GameContext::AskForPerson(const ChooserRequest& request) {
  // Every chooser answer, a cancel included, reaches NotePersonChosen before the rules see it.
  const PersonId chosen = view_.ChoosePerson(request);
  NotePersonChosen(chosen);
  return chosen;
}

bool GameContext::AskToExport() {
  const bool yes = view_.AskExport();
  NoteExportAnswered(yes);
  return yes;
}

void GameContext::SetCommandButtons(const std::array<bool, 8>& enabled) {
  buttons_ = enabled;
  view_.SetCommandButtons(enabled);
}

void GameContext::SetComputerTimer(bool armed) {
  timerArmed_ = armed;
  view_.SetComputerTimer(armed);
}

void GameContext::SetChronicleVisible(bool visible) {
  chronicleVisible_ = visible;
  view_.SetChronicleVisible(visible);
}

}  // namespace tarnel
