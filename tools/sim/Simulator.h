#pragma once
// Plays demo games (the computer plays all three lords) with the game's own
// rules: messages close at once and the end-of-game export question is
// answered No.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "save/SavedGame.h"

namespace tarnel::sim {

using Holdings = std::array<int, 4>;

struct GameOutcome {
  GameEnd end = GameEnd::Running;
  LordId winner = 0;  // the lord holding all 14 provinces, when unified
  int year = 0;  // the year the game stopped in
  int season = 0;  // and its season
  long long turns = 0;  // province turns begun
  bool drawsExhausted = false;
  std::string invariantBroken;  // what a check reported; the game stopped there
  std::optional<SavedGame> saved;  // the start of GameSettings::saveAtTurn, the game stopped there
  std::string resumeRefused;  // why GameSettings::resume could not be played on
  // Provinces held, index 0 for the neutral ones and 1..3 for the lords: at
  // each new year's line from the opening year on (when asked for), and
  // when the game stopped.
  std::vector<Holdings> holdingsAtNewYear;
  Holdings holdingsAtEnd{};
  // How long each of the planners' decisions took, in microseconds.
  std::vector<float> decisionMicros;
};

struct GameSettings {
  int maxYears = 500;  // stop when a new year would reach 210 + maxYears
  std::ostream* out = nullptr;  // where "draws exhausted" and the final state go
  bool trace = false;  // every turn, message and chronicle line, and the final state
  // Invariant checks, called after every turn has begun and after every
  // new year's chronicle line; a non-empty text stops the game there and
  // becomes GameOutcome::invariantBroken.
  std::function<std::string(const Game&)> afterTurn;
  std::function<std::string(const Game&)> atNewYear;
  // Stop at the start of this turn (1 is the first) and hand back its save.
  long long saveAtTurn = 0;
  // Play this saved game on from its turn instead of starting a new one;
  // `resumed` is told the world it starts from.
  const SavedGame* resume = nullptr;
  std::function<void(const WorldState&)> resumed;
  bool recordHoldings = false;  // fills GameOutcome::holdingsAtNewYear
  // The lords who plan (index 1..3); their decisions are timed.
  std::array<bool, 4> planners{};
};

// Demo games write no files; this platform is never asked.
class NoFilesPlatform final : public Platform {
 public:
  LocalDateTime Now() override { return {}; }
  WriteResult WriteTextFile(const std::string& name, const std::vector<std::string>&) override {
    return {false, name, "files are not written here", ""};
  }
};

// A saved game of the player's, to be played on in demo mode: every lord,
// the player's included, is the computer's from the turn saved on.
SavedGame AsDemo(SavedGame saved);

// Plays one demo game with the given draws. `platform` serves exports.
GameOutcome PlayDemoGame(RandomSource& random, Platform& platform, const GameSettings& settings,
                         std::function<void(Game&)> atEnd = {});

// The one-line report of a broken invariant: where the game came from
// (e.g. "seed 7" or "draws FILE"), which game of the run (from 1), when.
std::string InvariantReport(const std::string& source, long long game, const GameOutcome& outcome);

// The roster portraits and the face kit are never looked at without a
// screen; blank white pictures of the kit's sizes make the same draws as the
// real ones.
GameAssets BlankAssets();

// Provinces 1..14 counted by owner, neutral first.
Holdings CountHoldings(const WorldState& world);

// The end-of-game state lines of the trace: Y, then P for 1..14, then S for 0..39.
void WriteFinalState(std::ostream& out, const WorldState& world);

// A CR LF inside a text becomes the two characters \n.
std::string OneLine(const std::string& text);

}  // namespace tarnel::sim
