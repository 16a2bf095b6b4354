// The game record as text: written and read back whole, written by hand
// with comments and CR LF, and refused with its line and reason when it is
// damaged (cut, edited, garbage).

#include <gtest/gtest.h>

#include "save/Record.h"

namespace tarnel {
namespace {

// Builds one record that uses every decision kind, both mouse buttons and a cancelled chooser, so
// writing and reading cover each form; the seed text is the largest unsigned 64-bit value.
GameRecord SampleRecord() {
  GameRecord r;
  r.gameVersion = "1.2.3";
  r.random = "seed 18446744073709551615";
  r.lord = 2;
  // Each decision is added with its line field left 0; only ReadRecord fills that field, from
  // where the decision stood in the text.
  auto add = [&r](long long turn, DecisionKind kind, int value,
                  MouseButton button = MouseButton::Left) {
    r.decisions.push_back(Decision{turn, kind, value, button, 0});
  };
  add(3, DecisionKind::Command, 0);
  add(3, DecisionKind::Choose, 2);
  add(5, DecisionKind::Province, 13, MouseButton::Other);
  add(5, DecisionKind::Province, 0);
  add(5, DecisionKind::Choose, 0);
  add(6, DecisionKind::Key, 'L');
  add(6, DecisionKind::Key, 'P');
  add(6, DecisionKind::Key, 'D');
  add(9, DecisionKind::Command, 7);
  add(900, DecisionKind::Export, 1);
  // The at point is on turn 900, the turn of the last decision, and its digest is 16 lowercase hex
  // digits, the form the damaged cases below require.
  r.at = RecordPoint{900, 123456, "0123456789abcdef"};
  r.end = RecordEnd::Won;
  return r;
}

TEST(Record, WritesOneDecisionALineAndReadsItBack) {
  const GameRecord record = SampleRecord();
  const std::string text = WriteRecord(record);
  // The expected text shows how values are written: command and province one higher (command 0 as
  // 1, province 13 as 14), MouseButton::Other as right, a choose of 0 as cancel, export 1 as yes,
  // key 'L' as ctrl+l.
  EXPECT_EQ(text,
            "tarnel-record 2\ngame 1.2.3\nrandom seed 18446744073709551615\nlord 2\n"
            "3 command 1\n3 choose 2\n5 province 14 right\n5 province 1 left\n5 choose cancel\n"
            "6 key ctrl+l\n6 key ctrl+p\n6 key ctrl+d\n9 command 8\n900 export yes\n"
            "at 900 123456 0123456789abcdef\nend won\n");
  const RecordReadResult read = ReadRecord(text);
  ASSERT_TRUE(read.record) << read.line << ": " << read.reason;
  // The read decisions carry line numbers while the originals hold 0, yet the records are expected
  // equal, so the line fields are expected to be left out of equality.
  EXPECT_EQ(*read.record, record);
  EXPECT_EQ(read.record->decisions[2].line, 7);
  EXPECT_EQ(read.record->atLine, 15);
  EXPECT_EQ(read.record->endLine, 16);
  // A record of version 1 (no `at` line) is still read.
  const RecordReadResult old =
      ReadRecord("tarnel-record 1\nrandom seed 3\nlord 1\n4 command 2\nend playing\n");
  ASSERT_TRUE(old.record) << old.reason;
  EXPECT_FALSE(old.record->at);
}

// A game keeps its record's lines from one save to the next. Whatever list
// it is handed next (grown, the same, cut, changed in the middle, under
// another key), the lines are exactly those of that list.
TEST(Record, LinesKeptBetweenSavesAreAlwaysThoseOfTheDecisionsGiven) {
  const std::vector<Decision> all = SampleRecord().decisions;
  // first(n) copies the first n sample decisions, giving the grown and cut lists the saves are
  // handed.
  const auto first = [&](std::size_t n) {
    return std::vector<Decision>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
  };
  std::vector<Decision> changed = all;
  changed[4].value = 9;  // a chooser's answer other than the kept one
  std::vector<Decision> otherButton = all;
  otherButton[3].button = MouseButton::Other;
  std::vector<Decision> numbered = all;  // as read from a file: each with its line
  // Only the line fields differ from the full list, so the written text must not depend on them.
  for (std::size_t i = 0; i < numbered.size(); ++i) numbered[i].line = int(i) + 5;
  std::vector<Decision> inserted = all;
  // Inserting at index 2 shifts every later decision one place, so kept lines from there on no
  // longer match the list.
  inserted.insert(inserted.begin() + 2, Decision{3, DecisionKind::Export, 0, {}, 0});
  const struct {
    std::vector<Decision> decisions;
    std::string_view before;
  } saves[] = {
      {{}, "record "},       {first(3), "record "}, {first(3), "record "}, {all, "record "},
      {first(5), "record "}, {changed, "record "},  {numbered, "record "}, {otherButton, "record "},
      {inserted, "record "}, {inserted, "line "},   {{}, "line "},         {all, "line "}};
  // One kept object serves every save in turn, so each write starts from what the previous save
  // left; each result is checked against a write with no kept lines.
  DecisionLinesKept kept;
  for (std::size_t i = 0; i < std::size(saves); ++i) {
    GameRecord record = SampleRecord();
    record.decisions = saves[i].decisions;
    std::string whole, fromKept;
    AppendRecordLines(whole, record, saves[i].before);
    AppendRecordLines(fromKept, record, saves[i].before, &kept);
    EXPECT_EQ(fromKept, whole) << "save " << i;
  }
}

TEST(Record, ReadsWhatAPersonWrites) {
  // Comments, blank lines, CR LF line ends and no game line.
  const RecordReadResult read = ReadRecord(
      "tarnel-record 1\r\n# Liu Bei drafts, then marches on province 3\r\nrandom seed 7\r\n"
      "lord 2\r\n\r\n1 command 3\r\n1 choose 2\r\nend playing\r\n");
  ASSERT_TRUE(read.record) << read.line << ": " << read.reason;
  EXPECT_EQ(read.record->lord, 2);
  ASSERT_EQ(read.record->decisions.size(), 2u);
  EXPECT_EQ(read.record->decisions[0].value, 2);
  EXPECT_EQ(read.record->decisions[1].line, 7);
}

// One damaged text, the line ReadRecord must report and a part of its reason; the expected problem
// is BadLine unless a case names another.
struct Damaged {
  const char* name;
  std::string text;
  int line;
  const char* reason;  // a part of the reason
  RecordProblem problem = RecordProblem::BadLine;
};

TEST(Record, DamagedRecordsAreRefusedWithLineAndReason) {
  const std::string head = "tarnel-record 1\ngame 1\nrandom seed 1\nlord 1\n";
  // The NUL case gives its string an explicit length of 13 so the embedded zero byte stays in the
  // text; the huge turn is larger than any 64-bit integer.
  const Damaged cases[] = {
      {"empty", "", 1, "empty", RecordProblem::NotARecord},
      {"garbage", "\x89PNG\r\n\x1a\n", 1, "not a record", RecordProblem::NotARecord},
      {"saved game", "tarnel-save 2\n", 1, "not a record", RecordProblem::NotARecord},
      {"newer version", "tarnel-record 9\n", 1, "version", RecordProblem::OtherVersion},
      {"cut before its end", head + "3 command 1\n", 6, "cut short", RecordProblem::CutShort},
      {"cut inside a line", head + "3 comm", 5, "command, province"},
      {"no lord", "tarnel-record 1\nrandom seed 1\n3 command 1\nend won\n", 3,
       "before the random and lord"},
      {"lord out of range", "tarnel-record 1\nrandom seed 1\nlord 4\n", 3, "lord is 1, 2 or 3"},
      {"bad seed", "tarnel-record 1\nrandom seed -1\n", 2, "a seed is"},
      {"unknown draws", "tarnel-record 1\nrandom dice 6\n", 2, "seed, seeded or draws"},
      {"command 0", head + "3 command 0\nend won\n", 5, "1..8"},
      {"command 9", head + "3 command 9\nend won\n", 5, "1..8"},
      {"province 15", head + "3 province 15 left\nend won\n", 5, "1..14"},
      {"middle button", head + "3 province 2 middle\nend won\n", 5, "left or the right"},
      {"person 40", head + "3 choose 40\nend won\n", 5, "1..39 or cancel"},
      {"export maybe", head + "3 export maybe\nend won\n", 5, "yes or no"},
      {"ctrl+g", head + "3 key ctrl+g\nend won\n", 5, "ctrl+l, ctrl+p and ctrl+d"},
      {"turns go back", head + "5 command 1\n4 command 1\nend won\n", 6, "comes after turn 5"},
      {"turn 0", head + "0 command 1\nend won\n", 5, "turn"},
      {"huge turn", head + "99999999999999999999 command 1\nend won\n", 5, "turn"},
      {"unknown line", head + "pause\nend won\n", 5, "unknown line"},
      {"after the end", head + "end won\n3 command 1\n", 6, "after the end"},
      {"a second lord", head + "lord 2\n", 5, "second lord"},
      {"header after a decision", head + "3 command 1\ngame 2\n", 6, "before the first decision"},
      {"bad end", head + "end maybe\n", 5, "playing, won, lost"},
      {"NUL byte", head + std::string("3 command 1\0\n", 13), 5, "NUL"},
      // Found by the fuzzer: read, then written, it would not read the same.
      {"two CRs", "tarnel-record 1\ngame 1\nrandom seeded 3 2\r\r\nlord 1\nend won\n", 3,
       "control character"},
      {"not UTF-8", "tarnel-record 1\ngame \xad\nrandom seed 1\nlord 1\nend won\n", 2, "not UTF-8"},
      {"endless line", head + std::string(5000, '7') + "\n", 5, "longer than 4096"},
      {"at before lord", "tarnel-record 2\nrandom seed 1\nat 3 4 0123456789abcdef\n", 3,
       "before the random and lord"},
      {"at with a short digest", head + "at 3 4 0123\nend won\n", 5, "16 hex digits"},
      {"at in capitals", head + "at 3 4 0123456789ABCDEF\nend won\n", 5, "16 hex digits"},
      {"at before a decision's turn", head + "7 command 1\nat 6 4 0123456789abcdef\nend won\n", 6,
       "before its decisions"},
      {"a decision after at", head + "at 6 4 0123456789abcdef\n7 command 1\nend won\n", 6,
       "after the at line"},
      {"a second at", head + "at 6 4 0123456789abcdef\nat 6 4 0123456789abcdef\nend won\n", 6,
       "second at"},
  };
  for (const Damaged& c : cases) {
    // SCOPED_TRACE adds the case name to any failure message; the reason is matched as a
    // substring, so the wording around that part may change.
    SCOPED_TRACE(c.name);
    const RecordReadResult read = ReadRecord(c.text);
    EXPECT_FALSE(read.record);
    EXPECT_EQ(read.line, c.line);
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    EXPECT_EQ(read.problem, c.problem);
  }
}

}  // namespace
}  // namespace tarnel
