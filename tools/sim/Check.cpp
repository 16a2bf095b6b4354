/*
 * Checks one game's world between turns, remembering what it has already seen so that each call
 * looks only at what changed. AtNewYear and AfterTurnBegun both first let FollowCalendar clear the
 * round's bitset when the year or season has moved on, then run the world's own checks, then this
 * checker's, stopping at the first message that is not empty. The bitset and the counts of checked
 * chronicle lines and history records carry over from call to call, so the calls must follow one
 * game in order, from its start or from Resume.
 */
#include "Check.h"

#include "platform/Cp932.h"
#include "world/Invariants.h"
#include "world/Wording.h"

namespace tarnel::sim {

namespace {

std::string CheckState(const WorldState& w) { return CheckWorld(w).what; }

}  // namespace

// The round is rebuilt from the saved hasMoved flags, so a province that moved before the save is
// not later taken for a second turn.
void InvariantChecker::Resume(const WorldState& w) {
  year_ = w.year;
  season_ = w.season;
  movedThisRound_.reset();
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    if (w.province(p).hasMoved == 1) movedThisRound_.set(static_cast<std::size_t>(p));
  chronicleChecked_ = w.chronicle.size();
  historyChecked_ = w.history.size();
}

void InvariantChecker::FollowCalendar(const WorldState& w) {
  if (w.year == year_ && w.season == season_) return;
  year_ = w.year;
  season_ = w.season;
  movedThisRound_.reset();
}

std::string InvariantChecker::CheckTurnOrder(const WorldState& w) {
  const ProvinceId current = w.currentProvince;
  if (current < 1 || current > kProvinces)
    return "the turn went to province " + std::to_string(current);
  if (w.currentLord != w.province(current).owner)
    return "the turn of province " + std::to_string(current) + " went to lord " +
           std::to_string(w.currentLord) + ", its owner is " +
           std::to_string(w.province(current).owner);
  // A province already in the bitset for this year and season is beginning its turn twice.
  if (movedThisRound_.test(static_cast<std::size_t>(current)))
    return "province " + std::to_string(current) + " began a second turn in one round";
  movedThisRound_.set(static_cast<std::size_t>(current));
  // After the current province is marked, the bitset and the hasMoved flags must agree both ways:
  // if provinces 3 and 5 have had turns, exactly those two show 1 and every other shows 0.
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const bool hadTurn = movedThisRound_.test(static_cast<std::size_t>(p));
    if (hadTurn && w.province(p).hasMoved != 1)
      return "province " + std::to_string(p) + " had its turn this round but hasMoved is " +
             std::to_string(w.province(p).hasMoved);
    if (!hadTurn && w.province(p).hasMoved != 0)
      return "province " + std::to_string(p) + " has hasMoved " +
             std::to_string(w.province(p).hasMoved) + " but no turn this round";
  }
  return {};
}

std::string InvariantChecker::CheckNewChronicleLines(const WorldState& w) {
  // A checker handed a different, shorter chronicle starts over.
  if (chronicleChecked_ > w.chronicle.size()) chronicleChecked_ = 0;
  while (chronicleChecked_ < w.chronicle.size()) {
    // The index is advanced before the message is built, so the line number in the message counts
    // from 1.
    const std::string line = TheJapaneseWording().Say(w.chronicle[chronicleChecked_++]);
    if (!EncodeCp932Lines({line}).error.empty())
      return "chronicle line " + std::to_string(chronicleChecked_) +
             " does not fit code page 932: " + line;
  }
  return {};
}

std::string InvariantChecker::CheckHistory(const WorldState& w) {
  // The length is checked first, so the loop below only asks for records that exist.
  if (BrokenInvariant broken = CheckHistoryLength(w)) return broken.what;
  // A checker handed a different, shorter history starts over.
  if (historyChecked_ > w.history.size()) historyChecked_ = 0;
  // Returning from inside the loop skips the increment, so historyChecked_ stays on the broken
  // record and a later call checks it again.
  for (; historyChecked_ < w.history.size(); ++historyChecked_)
    if (BrokenInvariant broken = CheckHistoryRecord(w, historyChecked_)) return broken.what;
  return {};
}

std::string InvariantChecker::AfterTurnBegun(const Game& game) {
  const WorldState& w = game.world();
  FollowCalendar(w);
  std::string broken = CheckState(w);
  // Each check runs only while the ones before found nothing, so the returned line names the first
  // rule broken.
  if (broken.empty()) broken = CheckTurnOrder(w);
  if (broken.empty()) broken = CheckTurnStart(w).what;
  if (broken.empty()) broken = CheckNewChronicleLines(w);
  if (broken.empty()) broken = CheckHistory(w);
  return broken;
}

std::string InvariantChecker::AtNewYear(const Game& game) {
  const WorldState& w = game.world();
  FollowCalendar(w);
  std::string broken = CheckState(w);
  // The round has just been closed: every province may move again.
  for (ProvinceId p = 1; broken.empty() && p <= kProvinces; ++p)
    if (w.province(p).hasMoved != 0)
      broken = "province " + std::to_string(p) + " still has hasMoved " +
               std::to_string(w.province(p).hasMoved) + " at the new year";
  if (broken.empty()) broken = CheckNewChronicleLines(w);
  if (broken.empty()) broken = CheckHistory(w);
  return broken;
}

}  // namespace tarnel::sim
