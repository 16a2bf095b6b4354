#pragma once
// The record of a player's game: where its draws began, which lord the
// player chose, and every decision of the player the rules received, in
// order, each with the turn it was made in. A game is fully determined by
// these few lines, so a record replays the game exactly.
//
// As text (ARCHITECTURE.md has the whole grammar), one item a line:
//   tarnel-record 1
//   game 1.4.0
//   random seed 42
//   lord 1
//   opponents planning      (only when the computer's lords plan)
//   12 command 2
//   12 choose 11
//   17 province 4 left
//   30 choose cancel
//   41 key ctrl+l
//   at 57 12345 9f3a0c5e1b2d4a68
//   end abandoned

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/GameContext.h"
#include "world/Types.h"

namespace tarnel {

inline constexpr std::string_view kRecordFormat = "tarnel-record";
// Version 2 adds the `at` line; version 1 records are still read.
inline constexpr int kRecordVersion = 2;
inline constexpr int kOldestRecordVersion = 1;

enum class DecisionKind {
  Command,  // a command button or its F key: 0..7
  Province,  // a province icon pressed: 0..13, with the mouse button
  Choose,  // the chooser's answer: the person, or 0 for cancel
  Export,  // the export question: 1 for yes, 0 for no
  Key,  // a key the rules act on with Ctrl: 'L', 'P' or 'D'
};

struct Decision {
  long long turn = 0;  // Game::turnsBegun() when it was made
  DecisionKind kind = DecisionKind::Command;
  int value = 0;
  MouseButton button = MouseButton::Left;  // a province's
  int line = 0;  // the line it was read from; 0 when it was recorded
  bool operator==(const Decision& o) const {
    return turn == o.turn && kind == o.kind && value == o.value &&
           (kind != DecisionKind::Province || button == o.button);
  }
};

// Where the recorded game stood at the record's end: the turns begun, the
// draws made and a digest of the world and the draws. A replay that does
// not arrive there is not the game that was recorded (rules that play
// differently, another version of the game).
struct RecordPoint {
  long long turns = 0;
  long long draws = 0;
  std::string digest;  // 16 hex digits
  bool operator==(const RecordPoint&) const = default;
};

struct WorldState;
// The digest of a game's world and the state of its draws.
std::string StateDigest(const WorldState& world, std::string_view randomState);

// How the recorded game ended.
enum class RecordEnd { Playing, Won, Lost, Fell, Abandoned };

struct GameRecord {
  std::string gameVersion;
  // Where the draws began: "seed N" for the game's generator seeded with N,
  // otherwise a RandomSource::SavedState() line. Empty: the record does not
  // reach back to the game's first turn (a game resumed from an older save).
  std::string random;
  LordId lord = 0;  // 1..3
  // The computer's lords: as the game has always played them, or planning
  // (planner/); a replay plays against the same.
  bool planningOpponents = false;
  std::vector<Decision> decisions;
  // Where the game stood at the end: when it ended, or where an abandoned
  // game stopped (a turn's start, which a replay stops at before the turn
  // is played). None for a record of a game still being played, and in
  // records of older versions.
  std::optional<RecordPoint> at;
  RecordEnd end = RecordEnd::Playing;
  int endLine = 0;  // the line of `end` when it was read
  int atLine = 0;  // the line of `at` when it was read

  bool fromStart() const { return !random.empty(); }
  bool operator==(const GameRecord& o) const {
    return random == o.random && lord == o.lord && planningOpponents == o.planningOpponents &&
           decisions == o.decisions && end == o.end && at == o.at;
  }
};

std::string WriteRecord(const GameRecord& record);
// The decisions' lines written so far, each after the same key, kept from
// one save to the next. A game saves at each of the player's turns and its
// record only grows, so a save writes only the decisions made since the last
// one. Whatever it is given, it gives the lines of exactly those decisions.
class DecisionLinesKept {
 public:
  // The lines of these decisions, each after `before`, each ending in a line feed.
  std::string_view LinesOf(const std::vector<Decision>& decisions, std::string_view before);

 private:
  std::string before_;
  std::vector<Decision> decisions_;  // the ones in text_, in order
  std::vector<std::size_t> ends_;  // where each one's line ends in text_
  std::string text_;
};

// Every line of the record but its format line, each after `before` and
// ending in a line feed: how a saved game carries the record. The decisions'
// lines come from `kept` when it is given.
void AppendRecordLines(std::string& out, const GameRecord& record, std::string_view before,
                       DecisionLinesKept* kept = nullptr);

// One decision as it stands on its line, without the line's end.
std::string DecisionText(const Decision& decision);
void AppendDecisionText(std::string& out, const Decision& decision);
// The word of an end: "playing", "won", "lost", "fell", "abandoned".
std::string_view RecordEndWord(RecordEnd end);
// The end a word names, if any.
std::optional<RecordEnd> RecordEndOfWord(std::string_view word);
// How a finished game stands in its record: won, lost or fallen; none for
// an end that is no outcome of the war.
std::optional<RecordEnd> RecordEndOf(GameEnd end);

// The lines after the format line, one at a time: a saved game carries the
// same lines. Each call returns "" when the line holds, otherwise why not.
class RecordLineReader {
 public:
  explicit RecordLineReader(GameRecord& record) : record_(record) {}
  std::string Read(std::string_view line, int lineNumber);
  // After the last line: "" when the record is whole, otherwise what is missing.
  std::string Finish() const;
  bool ended() const { return ended_; }

 private:
  std::string ReadHeader(std::string_view key, std::string_view rest);
  std::string ReadDecision(std::string_view turn, std::string_view rest, int lineNumber);
  std::string ReadAt(std::string_view rest, int lineNumber);

  GameRecord& record_;
  bool haveGame_ = false, haveRandom_ = false, haveLord_ = false, haveOpponents_ = false,
       haveAt_ = false, ended_ = false;
};

// Why a record cannot be read or played, as data: the windows say it in the
// player's language from this; the reasons beside it say it in English, in
// full, for the simulator and the tests.
enum class RecordProblem {
  None,
  NotARecord,  // empty, binary, or without its tarnel-record line
  OtherVersion,  // a record format this game does not read
  BadLine,  // a line the game never writes
  CutShort,  // it stops before its end line
  NotFromStart,  // it does not reach back to the game's first turn
  OtherCourse,  // the game does not go, or arrive, as the record says
  Over,  // the recorded game has ended: nothing to go on with
};

struct RecordReadResult {
  std::optional<GameRecord> record;  // set when the whole text holds
  int line = 0;  // else the first line that is wrong (1-based)
  std::string reason;
  RecordProblem problem = RecordProblem::None;
};

// Reads a whole record; nothing is half-read.
RecordReadResult ReadRecord(std::string_view text);

}  // namespace tarnel
