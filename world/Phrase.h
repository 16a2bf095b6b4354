#pragma once
// What the rules say, as data: which phrase and its arguments (a person, a
// province, a number, a season). The rules never compose a sentence of any
// language; a `Wording` (world/Wording.h) renders phrases in the edition the
// player chose. The chronicle keeps phrases, so a saved game reads in
// either edition.

#include <initializer_list>
#include <string>
#include <vector>

namespace tarnel {

// Append only: a saved game stores a phrase by its name (PhraseName), not
// by its number, but the templates table is indexed by it.
enum class PhraseId : int {
  Literal,  // a text kept as it was written (a chronicle line of an old save)
  YearLine,  // the chronicle's line at each new year
  JoinedStranger,
  JoinedChild,
  ChooserCaption,
  AskWhoActs,
  AskWhoAttacks,
  AskWhoDefends,
  ArmyOf,
  Invaded,
  DefenderSlain,
  Conquered,
  NotNeighbour,
  TooFewSoldiers,
  TooLittleFood,
  ProvinceReport,
  Surrendered,
  OfficerDied,
  HeirChild,
  HeirOfficer,
  NoHeir,
  FactionFell,
  LordDies,
  LordDied,
  Born,
  ExportFailed,
  SaveFailed,
  SavedWhere,
  ReplayNotKept,
  Unified,
  UnifiedDemo,
  Congratulations,
  PeaceAtLast,
  Banzai,
  GameOver,
  SaveSummary,
  SaveSummaryDemo,
  RosterLord,
  RosterOfficer,
  Count
};

struct PhraseArg {
  enum class Kind {
    Name,  // a person's name as the game stores it
    Province,  // a province's name as the game stores it (maybe padded)
    Number,
    Season,  // 1 autumn, 2 winter, 3 spring, 4 summer
    Plain,  // a text already in the player's words (a path, a system error)
  };
  Kind kind = Kind::Plain;
  std::string text;
  int number = 0;

  friend bool operator==(const PhraseArg&, const PhraseArg&) = default;
};

struct Phrase {
  PhraseId id = PhraseId::Literal;
  std::vector<PhraseArg> args;

  friend bool operator==(const Phrase&, const Phrase&) = default;
};

inline PhraseArg NameArg(std::string name) { return {PhraseArg::Kind::Name, std::move(name), 0}; }
inline PhraseArg ProvinceArg(std::string name) {
  return {PhraseArg::Kind::Province, std::move(name), 0};
}
inline PhraseArg NumberArg(int n) { return {PhraseArg::Kind::Number, {}, n}; }
inline PhraseArg SeasonArg(int season) { return {PhraseArg::Kind::Season, {}, season}; }
inline PhraseArg PlainArg(std::string text) { return {PhraseArg::Kind::Plain, std::move(text), 0}; }

inline Phrase Say(PhraseId id, std::initializer_list<PhraseArg> args = {}) {
  return {id, std::vector<PhraseArg>(args)};
}
inline Phrase Literal(std::string text) {
  return Say(PhraseId::Literal, {PlainArg(std::move(text))});
}

// The Japanese template of a phrase, %1..%9 standing for its arguments. It
// is the Japanese edition's text and the key the other editions translate.
const char* PhraseTemplate(PhraseId id);
// The phrase's stable name in a saved game, and back (Count when unknown).
const char* PhraseName(PhraseId id);
PhraseId PhraseByName(const std::string& name);
// The template with %1..%9 replaced by the arguments' texts, in order.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace tarnel
