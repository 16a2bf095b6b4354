#pragma once
// The saved game: a plain UTF-8 text that holds a game at the start of a
// turn, with everything that decides what happens next and what the main
// window shows. The first line names the format and its version; every
// other line is one key and its values. Texts (names, chronicle lines)
// stand last on their line, with \\, \r and \n escaped. The lines:
// docs/FORMATS.md.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/Record.h"
#include "world/Shown.h"
#include "world/WorldState.h"

namespace tarnel {

inline constexpr std::string_view kSaveFormat = "tarnel-save";
// Version 2 keeps the chronicle and the battle captions as phrases (what
// was said, not its Japanese words) and the game's record; version 1 files
// are still read. Version 3 keeps the soldiers each province's tooltip shows
// (not the tooltip's text), and the record states where the game stands (its
// `at` line: turns, draws, digest), so a resumed game goes on counting its
// draws and its record can say where it ends.
inline constexpr int kSaveVersion = 3;
inline constexpr int kOldestSaveVersion = 1;

struct SavedGame {
  // Portraits are not kept: each person's `face` makes his portrait again.
  WorldState world;
  std::array<bool, 8> buttons{};  // Command1(0..7) enabled
  bool computerTimer = false;  // Timer1 armed: the turn is the computer's
  bool chronicleVisible = false;
  std::optional<ShownPanel> panel;  // none until the panel was first filled
  std::optional<ShownBattle> battle;  // none before the first battle
  std::string random;  // RandomSource::SavedState()
  // The player's decisions from the game's first turn to this one; without
  // a beginning when the game was resumed from a save of version 1.
  GameRecord record;
  // A damaged record line costs the record, not the game: the line and why,
  // and the record is then kept without a beginning (0: the record holds).
  int recordDamagedLine = 0;
  std::string recordDamaged;
};

// `kept`, when given, keeps the record's lines from one save of a game to
// its next, so that each save writes only the decisions made since.
std::string WriteSavedGame(const SavedGame& saved, DecisionLinesKept* kept = nullptr);

// Extra checks the caller knows how to make: each returns "" when the text
// is fine, otherwise why not.
struct SaveChecks {
  // A text the export files must hold (code page 932): every chronicle line,
  // and every name, since names go into the roster and later chronicle lines.
  std::function<std::string(const std::string&)> fileText;
  std::function<std::string(std::string_view)> randomState;  // the game's draws
};

// Why a file was refused, as data: a kind and the values it names (a key,
// a number, a word of the file). The windows say it in the player's
// language from these; `reason` says it in English, in full, for the
// simulator and the tests.
struct SaveProblem {
  enum class Kind {
    None,
    Unreadable,  // the file itself: the platform's reason in the player's words, then in English
    Empty,
    NotASave,
    OtherVersion,  // values: the version found
    CutShort,  // values: the key due next
    LineTooLong,  // values: the key due
    WrongKey,  // values: the key due, the key found
    TooFewNumbers,  // values: the key
    TooManyNumbers,  // values: the key
    HasValues,  // values: the key
    NotANumber,  // values: the word
    WrongIndex,  // values: the key, the index found, the index due
    OutOfRange,  // values: the value, the lowest, the highest
    NotAFlag,  // values: the key, the value
    NotALordColour,  // values: the value
    BadFace,
    ControlCharacter,
    BadEscape,
    NotUtf8,
    TextTooLong,
    LineBreakInText,
    NotForTheFiles,  // values: the check's own reason, in the player's words
    DrawsMissing,
    DrawsRefused,
    FollowsTheEnd,
    BrokenRule,  // a value no turn of the game can hold
    ButtonsWrong,
    TimerWrong,
    NamesNoProvince,
    UnknownPhrase,  // values: the name found
    PhraseArgumentCount,  // values: the count found
    BadPhraseArgument,
    BadRecord,  // the game's record: a decision, or the record as a whole
  };
  Kind kind = Kind::None;
  std::vector<std::string> values;
};

struct SaveReadResult {
  std::optional<SavedGame> game;  // set when the whole file holds
  int line = 0;  // else the line that broke a rule (1-based)
  std::string reason;  // and which rule, in English
  SaveProblem problem;  // the same as data
};

// Reads a whole saved game and checks every value against the rules that
// hold at the start of any turn. Nothing is half-read: either all of it, or
// the first line that is wrong and why.
SaveReadResult ReadSavedGame(std::string_view text, const SaveChecks& checks = {});

// Which game a save holds, in the player's words: "212年 夏　曹操".
Phrase DescribeSavedGame(const SavedGame& saved);

}  // namespace tarnel
