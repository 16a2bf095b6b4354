/*
 * Reads the fuzzer bytes as record text and checks the reader, the writer and the replayer against
 * each other. A refusal must carry a reason and a line of 1 or more. An accepted record is
 * written, read again and written once more. It is then replayed against a quiet view and its
 * world checked. Any break goes through Fail, which ends the run.
 */
#include "FuzzRecord.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Simulator.h"
#include "game/Replay.h"
#include "save/Record.h"
#include "world/Invariants.h"
#include "world/QuietView.h"

namespace tarnel::fuzz {

namespace {

// A few years are enough to meet every kind of decision the record holds.
constexpr int kYearsPlayed = 4;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "tarnel_fuzz_record: %s\n", what.c_str());
  std::abort();
}

void PlayAgain(const GameRecord& record) {
  QuietView nobody;
  Replayer replayer(nobody, record);
  SeededRandom random(0);
  ReplayPlatform platform;
  Game game(replayer, random, platform, sim::BlankAssets());
  // Caps the replay's years so that every accepted record finishes.
  game.SetYearLimit(210 + kYearsPlayed);
  const bool begun = replayer.Begin(game, random);
  // A failed Begin counts as a refusal, so its reason is checked as well.
  const Replayer::Step step = begun ? replayer.PlayThrough() : Replayer::Step::Refused;
  if (step == Replayer::Step::Refused && replayer.refusal()->reason.empty())
    Fail("a replay refused without a reason");
  // A record whose draws are refused never starts its game: no world to check.
  if (!begun) return;
  if (BrokenInvariant broken = CheckWorld(game.world()))
    Fail("a replay broke an invariant: " + broken.what);
}

}  // namespace

void ReadRecordFuzzInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RecordReadResult read = ReadRecord(text);
  if (!read.record) {
    if (read.reason.empty() || read.line < 1) Fail("refused without a line and a reason");
    return;
  }
  const std::string written = WriteRecord(*read.record);
  const RecordReadResult again = ReadRecord(written);
  if (!again.record) Fail("a record written from an accepted one is refused: " + again.reason);
  // Checks both the decisions and the rewritten text. One check alone would miss data that the
  // other misses.
  if (!(*again.record == *read.record) || WriteRecord(*again.record) != written)
    Fail("a record does not read back to the same decisions");
  PlayAgain(*read.record);
}

}  // namespace tarnel::fuzz
