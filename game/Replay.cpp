/*
 * Plays a recorded game again by putting a Replayer between a real Game and its view. Begin
 * restores the record's draws and starts the recorded lord. Advance and PlayThrough then make each
 * command, province or key decision once its turn is the current one, and play the computer's
 * turns in between. The rules themselves ask the chooser and export questions, and the record
 * answers them. Each mismatch becomes a single refusal naming the record's line. CheckRecordPlays
 * and ReplayToWhereItStopped run all of this with a quiet view and a platform that writes nothing.
 */
#include "game/Replay.h"

#include <algorithm>

#include "TarnelVersion.h"
#include "world/QuietView.h"

namespace tarnel {

namespace {

// Answers are never made by Advance; they are consumed only when the rules ask through
// ChoosePerson or AskExport.
bool IsAnswer(DecisionKind kind) {
  return kind == DecisionKind::Choose || kind == DecisionKind::Export;
}

// Any letter other than L or P is pressed as D.
Key KeyOfLetter(int letter) { return letter == 'L' ? Key::L : letter == 'P' ? Key::P : Key::D; }

}  // namespace

std::string BeginRecordedDraws(const GameRecord& record, RandomSource& random) {
  return random.RestoreState(record.random);
}

Replayer::Replayer(GameView& shown, GameRecord record)
    : ForwardingView(shown), record_(std::move(record)) {
  // Only a Playing or Abandoned record with an `at` line stops early. A won or lost record always
  // plays to its end.
  const bool unfinished = record_.end == RecordEnd::Playing || record_.end == RecordEnd::Abandoned;
  if (unfinished && record_.at) stopAt_ = record_.at->turns;
}

bool Replayer::AtStoppingPoint() const {
  return stopAt_ && game_ && allPlayed() && !game_->ended() && game_->turnsBegun() >= *stopAt_;
}

void Replayer::SetComputerTimer(bool armed) {
  // The timer is armed as a computer's turn begins, just before the turn
  // is counted: at the stopping point the windows' timer stays still.
  const bool stopping = armed && stopAt_ && game_ && allPlayed() && !game_->ended() &&
                        game_->turnsBegun() + 1 >= *stopAt_;
  // For example, with stopAt_ 12 and 11 turns begun, the arming that comes just before turn 12 is
  // counted is held back.
  ForwardingView::SetComputerTimer(armed && !stopping);
}

bool Replayer::ArrivedAsRecorded() {
  // A record without an `at` line has nothing to compare, so it is taken as arrived. Otherwise
  // turns, draws and digest must all match.
  if (!record_.at) return true;
  const RecordPoint here = game_->Where();
  if (here == *record_.at) return true;
  Refuse(record_.atLine, "the game does not arrive where the record " +
                             std::string(stopAt_ ? "stopped" : "ended") + " (turn " +
                             std::to_string(record_.at->turns) + ", " +
                             std::to_string(record_.at->draws) + " draws, digest " +
                             record_.at->digest + "): it is at turn " + std::to_string(here.turns) +
                             ", " + std::to_string(here.draws) + " draws, digest " + here.digest);
  return false;
}

// The checks run in this order: a refusal noted before beginning, then a record that reaches the
// first turn, then the draws. Record lords count from 1, so lord 1 starts selection 0. Start can
// itself end in a refusal if the rules ask for an answer the record lacks, hence the final check.
bool Replayer::Begin(Game& game, RandomSource& random) {
  game_ = &game;
  if (early_) {
    ReplayRefusal told = *early_;
    Refuse(told.line, std::move(told.reason), told.problem);
    return false;
  }
  if (!record_.fromStart()) {
    Refuse(0, "the record does not reach back to the game's first turn",
           RecordProblem::NotFromStart);
    return false;
  }
  if (std::string why = BeginRecordedDraws(record_, random); !why.empty()) {
    Refuse(0, "the record's draws: " + why);
    return false;
  }
  game.PlanOpponents(record_.planningOpponents);
  game.Start(record_.lord - 1);
  return !refusal_;
}

const Decision* Replayer::Next() const {
  return next_ < record_.decisions.size() ? &record_.decisions[next_] : nullptr;
}

std::string Replayer::TurnText() const { return "turn " + std::to_string(game_->turnsBegun()); }

void Replayer::Refuse(int line, std::string reason, RecordProblem problem) {
  // Only the first refusal is kept, so the earliest mismatch is the one reported and OnRefused
  // runs once.
  if (refusal_) return;
  refusal_ = ReplayRefusal{line, std::move(reason), {}, problem};
  if (!record_.gameVersion.empty() && record_.gameVersion != kVersion)
    refusal_->otherVersion = record_.gameVersion;
  OnRefused();
}

void Replayer::RefuseAnswer(int line, std::string reason, RecordProblem problem) {
  Refuse(line, std::move(reason), problem);
  // Throwing unwinds the rules that called ChoosePerson or AskExport; there is no value they could
  // be given instead.
  throw ProgramEnded{};
}

Replayer::Step Replayer::Advance(bool tickComputer) {
  if (refusal_) return Step::Refused;
  if (game_->ended()) return AtEnd();
  if (game_->busy()) return Step::Busy;
  const Decision* d = Next();
  const long long turn = game_->turnsBegun();
  // A decision due in the current turn comes before the stopping-point check, so the last
  // decisions of a stopped record are still made.
  if (d && !IsAnswer(d->kind) && d->turn == turn) {
    Make(*d);
    return refusal_ ? Step::Refused : Step::Decided;
  }
  if (AtStoppingPoint()) return ArrivedAsRecorded() ? Step::Waiting : Step::Refused;
  // A pending decision for an earlier turn was passed by, so the game took another course.
  if (d && d->turn < turn) {
    Refuse(d->line, "turn " + std::to_string(d->turn) + " is over: the game is at " + TurnText());
    return Step::Refused;
  }
  if (game_->computerTimerArmed()) {
    if (!tickComputer) return Step::ComputersTurn;
    game_->ComputerTick();
    return refusal_ ? Step::Refused : Step::Ticked;
  }
  // With no decision left, only an unfinished record may leave the game waiting for the player.
  if (!d) {
    if (record_.end == RecordEnd::Playing || record_.end == RecordEnd::Abandoned)
      return Step::Waiting;
    Refuse(record_.endLine,
           "the game waits for the player at " + TurnText() + " but the record ends (" +
               std::string(RecordEndWord(record_.end)) + "): it was cut short",
           RecordProblem::CutShort);
  } else if (IsAnswer(d->kind)) {
    Refuse(d->line, "nothing asks for an answer: the game waits for the player at " + TurnText());
  } else {
    Refuse(d->line, "the game waits for the player at " + TurnText() +
                        "; this decision is made at turn " + std::to_string(d->turn));
  }
  return Step::Refused;
}

Replayer::Step Replayer::AtEnd() {
  // A decision left over means the game ended sooner than recorded.
  if (const Decision* d = Next()) {
    Refuse(d->line, "the game ended at " + TurnText() + ", before this decision");
    return Step::Refused;
  }
  const std::optional<RecordEnd> how = RecordEndOf(game_->end());
  // The way the game ended is compared only for finished records; an unfinished record accepts any
  // end and still has its `at` point checked.
  if (record_.end != RecordEnd::Playing && record_.end != RecordEnd::Abandoned &&
      how != record_.end) {
    Refuse(record_.endLine,
           "the record says the game was " + std::string(RecordEndWord(record_.end)) +
               ", but it ended " +
               (how ? std::string(RecordEndWord(*how)) : std::string("otherwise")));
    return Step::Refused;
  }
  return ArrivedAsRecorded() ? Step::Ended : Step::Refused;
}

void Replayer::Make(const Decision& d) {
  // next_ moves past this decision before the game acts on it, so an answer asked inside the
  // handler reads the decision that follows.
  ++next_;
  if (onDecision) onDecision(d);
  switch (d.kind) {
    case DecisionKind::Command:
      // A disabled command is refused rather than pressed; the game would otherwise ignore it
      // silently.
      if (!game_->commandButtons()[static_cast<std::size_t>(d.value)]) {
        Refuse(d.line,
               "command " + std::to_string(d.value + 1) + " is not enabled at " + TurnText());
        return;
      }
      game_->PressCommand(d.value);
      return;
    case DecisionKind::Province: game_->PressProvinceIcon(d.value, d.button); return;
    case DecisionKind::Key: game_->PressKey(KeyOfLetter(d.value), {true, false, false}); return;
    case DecisionKind::Choose:
    case DecisionKind::Export: return;  // answers are taken where they are asked
  }
}

const Decision& Replayer::TakeAnswer(DecisionKind kind, const char* what) {
  const Decision* d = Next();
  // Worded only for a refusal, as in ChoosePerson.
  const auto asked = [&] { return std::string("the game asks ") + what + " at " + TurnText(); };
  if (!d) {
    // Noting the turn lets ReplayToWhereItStopped try again, stopping before this turn.
    cutShortIn_ = game_->turnsBegun();
    RefuseAnswer(record_.endLine, asked() + " but the record ends: it was cut short",
                 RecordProblem::CutShort);
  }
  if (d->kind != kind) RefuseAnswer(d->line, asked() + ", not for this decision");
  // An answer must belong to the turn now running; a turn mismatch is refused just like a wrong
  // kind.
  if (d->turn != game_->turnsBegun())
    RefuseAnswer(d->line, asked() + ", not at turn " + std::to_string(d->turn));
  ++next_;
  return *d;
}

PersonId Replayer::ChoosePerson(const ChooserRequest& request) {
  const Decision& d = TakeAnswer(DecisionKind::Choose, "for a person");
  // A chooser without Cancel closed by the player gives 0 too: the rules
  // then ask again, and the record holds the next answer.
  const auto offers = [&](const ChooserEntry& entry) { return entry.person == d.value; };
  // The answer 0 needs no offer to match. Any other person must appear among the chooser's
  // entries.
  if (d.value != 0 && std::none_of(request.entries.begin(), request.entries.end(), offers)) {
    // Words only for a refusal: a replay checks thousands of answers.
    std::string offered;
    for (const ChooserEntry& entry : request.entries)
      offered += (offered.empty() ? "" : ", ") + std::to_string(entry.person);
    RefuseAnswer(d.line, "person " + std::to_string(d.value) +
                             " is not offered; the chooser offers " + offered);
  }
  // Unlike Make, onDecision is told only after the answer has been checked.
  if (onDecision) onDecision(d);
  ShowChoice(request, d.value);
  return d.value;
}

bool Replayer::AskExport() {
  const Decision& d = TakeAnswer(DecisionKind::Export, "whether to export");
  if (onDecision) onDecision(d);
  return d.value != 0;
}

Replayer::Step Replayer::PlayThrough(std::optional<long long> stopAtTurn) {
  for (;;) {
    // Once the record is played and stopAtTurn has begun, the game waits. It is refused only if
    // the record's own stopping point is reached there and the game stands elsewhere.
    if (stopAtTurn && allPlayed() && game_->turnsBegun() >= *stopAtTurn && !game_->ended())
      return AtStoppingPoint() && !ArrivedAsRecorded() ? Step::Refused : Step::Waiting;
    const Step step = Advance(true);
    // Only Decided and Ticked keep the loop going; every other step, including Busy, is returned
    // to the caller.
    if (step != Step::Decided && step != Step::Ticked) return step;
  }
}

std::optional<ReplayRefusal> CheckRecordPlays(const GameRecord& record, const GameAssets& assets) {
  QuietView nobody;
  Replayer replayer(nobody, record);
  // The seed does not matter, because Begin restores the record's draw state over it.
  SeededRandom random(0);
  ReplayPlatform platform;
  Game game(replayer, random, platform, assets);
  if (replayer.Begin(game, random)) replayer.PlayThrough();
  return replayer.refusal();
}

namespace {

ReplayedGame ReplayOnce(const GameRecord& record, const GameAssets& assets,
                        std::optional<long long> stopAtTurn, std::optional<long long>& cutShortIn) {
  QuietView nobody;
  Replayer replayer(nobody, record);
  SeededRandom random(0);
  ReplayPlatform platform;
  Game game(replayer, random, platform, assets);
  ReplayedGame replayed;
  const Replayer::Step step =
      replayer.Begin(game, random) ? replayer.PlayThrough(stopAtTurn) : Replayer::Step::Refused;
  cutShortIn = replayer.cutShortIn();
  // Only a game left waiting can be captured to go on from. A refusal is passed on as it is, and
  // any other step means there is nothing to resume.
  if (step == Replayer::Step::Waiting) {
    replayed.saved = game.Capture();
  } else if (step == Replayer::Step::Refused) {
    replayed.refusal = *replayer.refusal();
  } else {
    replayed.refusal = {
        0, "the recorded game has ended: there is nothing to go on with", {}, RecordProblem::Over};
  }
  return replayed;
}

}  // namespace

ReplayedGame ReplayToWhereItStopped(const GameRecord& record, const GameAssets& assets) {
  std::optional<long long> cutShortIn;
  ReplayedGame replayed = ReplayOnce(record, assets, std::nullopt, cutShortIn);
  // An older record says nothing of where it stopped: one kept as a
  // computer's turn began (a defence asked in it) stops before that turn.
  const bool unfinished = record.end == RecordEnd::Abandoned || record.end == RecordEnd::Playing;
  // A second pass runs only when the first gave no game, the record is unfinished, it has no `at`
  // line, and an answer was missing in some turn. That pass stops once that turn has begun, so the
  // turn is not replayed.
  if (!replayed.saved && unfinished && !record.at && cutShortIn) {
    std::optional<long long> again;
    ReplayedGame before = ReplayOnce(record, assets, *cutShortIn, again);
    // If the second pass also fails, the first pass's refusal is returned.
    if (before.saved) return before;
  }
  return replayed;
}

}  // namespace tarnel
