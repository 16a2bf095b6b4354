/*
 * Plays a record file again headlessly and reports the outcome on stderr, returning one of the
 * ReplayExit codes. ReplayFile loads the record and makes a Replayer the Game's decision maker.
 * The draws come from a seeded source or from a listed draw file. With --check, invariant checks
 * are hooked into the view's callbacks. For a saved game, the save text of the replayed game is
 * compared with the saved one through FirstDifference.
 */
#include "Replay.h"

#include <QFile>

#include "Check.h"
#include "SaveFiles.h"
#include "SimView.h"
#include "game/Replay.h"
#include "platform/ReplayFolder.h"
#include "platform/SystemNames.h"
#include "world/Invariants.h"

namespace tarnel::sim {

namespace {

// A line of 0 or less means the loader named no line, so only the path is shown.
std::string Where(const std::string& path, int line) {
  return path + (line > 0 ? " line " + std::to_string(line) : std::string());
}

}  // namespace

std::string FirstDifference(const std::string& saved, const std::string& replayed) {
  std::size_t a = 0, b = 0;
  // Both texts are walked one line at a time, in step. a and b are the starts of the current
  // lines.
  for (int line = 1;; ++line) {
    if (a >= saved.size() && b >= replayed.size()) return {};
    const std::size_t ea = std::min(saved.find('\n', a), saved.size());
    const std::size_t eb = std::min(replayed.find('\n', b), replayed.size());
    const std::string_view la(saved.data() + std::min(a, saved.size()), ea - std::min(a, ea));
    const std::string_view lb(replayed.data() + std::min(b, replayed.size()), eb - std::min(b, eb));
    if (la != lb) {
      // Each side is cut to 120 characters, and "..." marks where a cut was made.
      auto shown = [](std::string_view s) {
        return "'" + std::string(s.substr(0, 120)) + (s.size() > 120 ? "...'" : "'");
      };
      return "line " + std::to_string(line) + ": saved " + shown(la) + ", replayed " + shown(lb);
    }
    a = ea + 1;
    b = eb + 1;
  }
}

int ReplayFile(const ReplaySettings& settings, std::ostream& out, std::ostream& err) {
  // The name's bytes as given: a name that is not UTF-8 is still the file's.
  const LoadedRecord file = LoadRecordFile(NameFromSystem(QByteArray(settings.path.c_str())),
                                           SaveChecksFor(settings.draws));
  // A file that cannot be loaded ends the replay with exit 2, naming its line when the loader gave
  // one.
  if (!file.record) {
    // The simulator speaks English: a file that could not be read says so too.
    err << "tarnel-sim: " << Where(settings.path, file.line) << ": "
        << (file.fileFailure ? InEnglish(*file.fileFailure) : file.reason) << '\n';
    return kReplayRefused;
  }
  SimView view;
  view.trace = settings.trace ? &out : nullptr;
  // A saved game is held to its whole state at the end, which names the
  // first line that differs; the record's own point would only say that it
  // differs somewhere.
  GameRecord record = *file.record;
  if (file.saved) record.at.reset();
  Replayer replayer(view, std::move(record));
  if (settings.trace)
    replayer.onDecision = [&out](const Decision& d) { out << "R " << DecisionText(d) << '\n'; };
  SeededRandom seeded(0);
  std::optional<ListedRandom> listed;
  if (settings.draws) listed.emplace(*settings.draws);
  // The draw file's list is used when one is given, and the seeded source otherwise. Both objects
  // live to the end of the function, so the reference stays valid.
  RandomSource& random = listed ? static_cast<RandomSource&>(*listed) : seeded;
  ReplayPlatform platform;
  Game game(replayer, random, platform, BlankAssets());
  view.game = &game;
  InvariantChecker checker;
  if (settings.check) {
    // A broken invariant leaves play by an exception thrown from inside the view's callback. It is
    // caught below, so play stops at the first one.
    view.onTurnBegun = [&] {
      if (std::string broken = checker.AfterTurnBegun(game); !broken.empty())
        throw InvariantBroken(broken);
    };
    view.onNewYear = [&] {
      if (std::string broken = checker.AtNewYear(game); !broken.empty())
        throw InvariantBroken(broken);
    };
  }
  if (settings.trace) out << "# replay " << settings.path << '\n';
  // The step stays Refused when Begin fails, so that case takes the refusal path below.
  Replayer::Step step = Replayer::Step::Refused;
  try {
    if (replayer.Begin(game, random)) {
      std::optional<long long> savedTurn;
      // For a saved game, the turn the save was taken at is handed to PlayThrough. For a plain
      // record it stays empty.
      if (file.saved) savedTurn = TurnsBegun(file.saved->world);
      step = replayer.PlayThrough(savedTurn);
    }
  } catch (const InvariantBroken& e) {
    // out is flushed before writing to err, so trace lines come before the error when both go to
    // one terminal.
    out.flush();
    err << "tarnel-sim: invariant broken: " << settings.path << ", year " << game.world().year
        << " season " << game.world().season << ", turn " << game.turnsBegun() << ": " << e.what()
        << '\n';
    // A broken invariant shares exit 1 with a saved game that arrives elsewhere.
    return kReplayDiffers;
  } catch (const DrawsExhausted&) {
    err << "tarnel-sim: " << settings.path << ": the draw file ran out\n";
    // Running out of listed draws counts as a file that cannot be played, not as a difference.
    return kReplayRefused;
  }
  if (step == Replayer::Step::Refused) {
    out.flush();
    const ReplayRefusal& refusal = *replayer.refusal();
    err << "tarnel-sim: " << Where(settings.path, refusal.line) << ": ";
    if (!refusal.otherVersion.empty())
      err << "made by another version of Tarnel (" << refusal.otherVersion
          << "), whose rules play differently: ";
    err << refusal.reason << '\n';
    return kReplayRefused;
  }
  if (settings.trace) WriteFinalState(out, game.world());
  // A plain record has no state to compare with, so reaching its end is the whole test.
  if (!file.saved) return kReplayArrived;
  // The replayed game as its own save would hold it, compared whole.
  const std::string difference =
      FirstDifference(WriteSavedGame(*file.saved), WriteSavedGame(game.Capture()));
  if (difference.empty()) return kReplayArrived;
  out.flush();
  err << "tarnel-sim: " << settings.path << ": the replay arrives elsewhere: " << difference
      << '\n';
  return kReplayDiffers;
}

}  // namespace tarnel::sim
