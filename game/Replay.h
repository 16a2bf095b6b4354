#pragma once
// A recorded game played again: the Replayer stands between the game and
// the view it is shown in, answers the chooser and the export question from
// the record, and makes the player's other decisions (commands, provinces,
// keys) when the game reaches the turn they were made in. A decision that
// cannot be made where the record says is refused with its line and why.

#include <functional>
#include <optional>
#include <string>

#include "game/ForwardingView.h"
#include "game/Game.h"
#include "save/Record.h"
#include "world/Platform.h"

namespace tarnel {

struct ReplayRefusal {
  int line = 0;  // the record's line (0: none to name)
  std::string reason;
  // The version of the game that made the record, when it is not this one:
  // its rules may play differently, and the windows say so first.
  std::string otherVersion;
  RecordProblem problem = RecordProblem::OtherCourse;  // what `reason` says, as data
};

// A replay writes no files: they were written when the game was played.
class ReplayPlatform final : public Platform {
 public:
  LocalDateTime Now() override { return {}; }
  WriteResult WriteTextFile(const std::string& name, const std::vector<std::string>&) override {
    return {true, name, {}, {}};
  }
  bool WritesFiles() const override { return false; }
};

// Puts `random` where the record's draws begin; "" or why it cannot be.
std::string BeginRecordedDraws(const GameRecord& record, RandomSource& random);

// A record played with nobody looking to where it stopped, as a saved game
// to go on from: the game an abandoned record was of. Without a game, the
// refusal.
struct ReplayedGame {
  std::optional<SavedGame> saved;
  ReplayRefusal refusal;
};
ReplayedGame ReplayToWhereItStopped(const GameRecord& record, const GameAssets& assets);

// The record played with nobody looking, to its end or where it stopped:
// none when it arrives as recorded, else the refusal. A record of another
// version is checked so before it is shown.
std::optional<ReplayRefusal> CheckRecordPlays(const GameRecord& record, const GameAssets& assets);

class Replayer : public ForwardingView {
 public:
  Replayer(GameView& shown, GameRecord record);

  // Starts the recorded game in `game`, which was made with this view:
  // the draws where the record says, then the lord's game. False, with the
  // refusal, when the record's draws cannot be had from `random`.
  bool Begin(Game& game, RandomSource& random);
  // A refusal found before the game began (CheckRecordPlays): Begin then
  // tells it and begins nothing.
  void RefuseBeforeBeginning(ReplayRefusal refusal) { early_ = std::move(refusal); }

  enum class Step {
    Decided,  // one of the player's decisions was made
    Ticked,  // a computer's turn was played
    ComputersTurn,  // a computer's turn is due (not played: asked not to)
    Busy,  // a window of the game is open; nothing was done
    Waiting,  // the record is over and the game waits for the player
    Ended,  // the game has ended as the record says
    Refused,  // see refusal()
  };
  // One step of the game: the next decision when it is due, else a
  // computer's turn when `tickComputer`.
  Step Advance(bool tickComputer);
  // Advances until the record is played and the game waits for the player
  // or has ended; with `stopAtTurn`, once the record is played and that
  // turn has begun.
  Step PlayThrough(std::optional<long long> stopAtTurn = std::nullopt);

  bool allPlayed() const { return next_ == record_.decisions.size(); }
  // The record of a game that stopped (abandoned, or still being played)
  // says at which turn's start: every decision is made and that turn has
  // begun, so nothing more is played, a computer's turn neither.
  bool AtStoppingPoint() const;
  const GameRecord& record() const { return record_; }
  const std::optional<ReplayRefusal>& refusal() const { return refusal_; }
  // The turn in which the game asked for an answer the record did not hold
  // (a record kept as that turn began), if that is why it was refused.
  std::optional<long long> cutShortIn() const { return cutShortIn_; }
  // Told of every decision as it is made, before the game acts on it.
  std::function<void(const Decision&)> onDecision;

  PersonId ChoosePerson(const ChooserRequest& request) override;
  bool AskExport() override;
  // At the stopping point the view's computer timer is not armed.
  void SetComputerTimer(bool armed) override;

 protected:
  // How the windows show an answer the record gives; the answer is final.
  virtual void ShowChoice(const ChooserRequest& /*request*/, PersonId /*chosen*/) {}
  // A refusal has just been noted (the windows tell it and end).
  virtual void OnRefused() {}

 private:
  const Decision* Next() const;
  // Notes the refusal; inside an answer the rules then unwind.
  void Refuse(int line, std::string reason, RecordProblem problem = RecordProblem::OtherCourse);
  [[noreturn]] void RefuseAnswer(int line, std::string reason,
                                 RecordProblem problem = RecordProblem::OtherCourse);
  const Decision& TakeAnswer(DecisionKind kind, const char* what);
  void Make(const Decision& d);
  Step AtEnd();
  // Where the record stopped or ended: the game must stand where its `at`
  // line says, else it is not the recorded game.
  bool ArrivedAsRecorded();
  std::string TurnText() const;

  Game* game_ = nullptr;
  GameRecord record_;
  std::size_t next_ = 0;
  std::optional<long long> stopAt_;  // the turn an unfinished record stopped at
  std::optional<ReplayRefusal> refusal_;
  std::optional<ReplayRefusal> early_;
  std::optional<long long> cutShortIn_;
};

}  // namespace tarnel
