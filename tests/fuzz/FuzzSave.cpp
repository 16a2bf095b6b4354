/*
 * Reads the fuzzer bytes as a saved game under the game's own checks, which are built once and
 * kept static across inputs. A refusal needs a reason and a line of 0 or more. An accepted game
 * must write, read back and write again to the same text. The simulator then resumes it with an
 * invariant checker hooked at resume, at each turn begun and at each new year.
 */
#include "FuzzSave.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Check.h"
#include "Simulator.h"
#include "platform/SavedGameFile.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "world/Invariants.h"

namespace tarnel::fuzz {

namespace {

// Ten rounds are enough to reach the turn of a year from any saved season.
constexpr long long kTurnsPlayed = 140;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "tarnel_fuzz_save: %s\n", what.c_str());
  std::abort();
}

void PlayOn(const SavedGame& accepted) {
  const SavedGame demo = sim::AsDemo(accepted);
  // A fixed seed makes each input's play repeat exactly.
  SeededRandom random(1);
  testing::FakePlatform platform;
  sim::InvariantChecker checker;
  sim::GameSettings settings;
  settings.resume = &demo;
  settings.resumed = [&checker](const WorldState& w) { checker.Resume(w); };
  settings.afterTurn = [&checker](const Game& g) { return checker.AfterTurnBegun(g); };
  settings.atNewYear = [&checker](const Game& g) { return checker.AtNewYear(g); };
  // Stops kTurnsPlayed turns past those the save had begun: a save at 30 stops at 170.
  settings.saveAtTurn = TurnsBegun(demo.world) + kTurnsPlayed;
  const sim::GameOutcome outcome = sim::PlayDemoGame(random, platform, settings);
  // The reader accepted this save, so a refusal to resume it is a failure too.
  if (!outcome.resumeRefused.empty())
    Fail("an accepted save was refused: " + outcome.resumeRefused);
  if (!outcome.invariantBroken.empty())
    Fail("an accepted save broke an invariant in play: " + outcome.invariantBroken);
}

}  // namespace

void ReadSaveFuzzInput(const std::uint8_t* data, std::size_t size) {
  static const SaveChecks checks = GameSaveChecks();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SaveReadResult read = ReadSavedGame(text, checks);
  if (!read.game) {
    if (read.reason.empty() || read.line < 0) Fail("refused without a reason");
    return;
  }
  const std::string written = WriteSavedGame(*read.game);
  const SaveReadResult again = ReadSavedGame(written, checks);
  if (!again.game) Fail("a save written from an accepted one is refused: " + again.reason);
  // Only the texts are compared; equal text means nothing was lost on the round trip.
  if (WriteSavedGame(*again.game) != written) Fail("a save does not read back to the same bytes");
  PlayOn(*read.game);
}

}  // namespace tarnel::fuzz
