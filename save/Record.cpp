/*
 * Writes a game's record as lines of text and reads it back, refusing with a line number and a
 * reason what it cannot read. WriteRecord puts a format line first, then AppendRecordLines gives
 * the game, random, lord and, for planning lords, opponents lines, one line per decision, an
 * optional at line and the end line. ReadRecord splits the text into lines, checks the format line
 * itself and hands every other line to a RecordLineReader, whose have* flags hold the order that
 * AppendRecordLines writes in; Finish then requires the end line. DecisionLinesKept reuses the
 * text of decisions already written, and StateDigest gives the sixteen hex digits of the at line.
 */
#include "save/Record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <type_traits>

#include "world/Text.h"
#include "world/WorldState.h"

namespace tarnel {

namespace {

// The largest turn a record holds: far beyond any game, far inside long long.
constexpr long long kMostTurns = 1'000'000'000'000LL;

// RecordEndWord and RecordEndOfWord index this by RecordEnd's numeric value, so its order is the
// enum's order.
constexpr std::array<std::string_view, 5> kEndWords = {"playing", "won", "lost", "fell",
                                                       "abandoned"};

struct KeyWord {
  int key;
  std::string_view word;
};
// The key is kept as the character code of its capital letter: 'L' is 76.
constexpr std::array<KeyWord, 3> kKeys = {{{'L', "ctrl+l"}, {'P', "ctrl+p"}, {'D', "ctrl+d"}}};

// The first word and the rest after one space.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
  // Only the first space splits: "3 left" gives "3" and "left", and a line with no space gives the
  // whole line and empty.
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

// from_chars takes no leading '+' or space, so " 5" and "+5" are refused; "07" reads as 7. The
// bounds are inclusive, and more than 20 bytes is refused before any parse.
bool ParseNumber(std::string_view word, long long low, long long high, long long& value) {
  if (word.empty() || word.size() > 20) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

std::string Quoted(std::string_view text) {
  // At most 24 bytes of what was found, anything but printable ASCII escaped.
  std::string out = "'";
  // "a", a tab, "b" gives 'a\x09b'; a text of more than 24 bytes shows its first 24 and then
  // "...".
  for (std::size_t i = 0; i < text.size() && i < 24; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (text.size() > 24) out += "...";
  return out + "'";
}

// Command and province numbers are written from 1 and stored from 0 ("command 8" stores 7); a
// chooser's person is stored as written, with 0 standing for cancel. An empty string means the
// value was read.
std::string ReadDecisionValue(DecisionKind kind, std::string_view rest, Decision& d) {
  const auto [word, extra] = SplitWord(rest);
  long long n = 0;
  switch (kind) {
    case DecisionKind::Command:
      if (!extra.empty() || !ParseNumber(word, 1, 8, n))
        return "a command is one number 1..8, not " + Quoted(rest);
      d.value = static_cast<int>(n) - 1;
      return {};
    case DecisionKind::Province: {
      if (!ParseNumber(word, 1, kProvinces, n))
        return "a province is a number 1..14, then left or right, not " + Quoted(rest);
      d.value = static_cast<int>(n) - 1;
      // "3 left" stores 2 with the left button; right is stored as MouseButton::Other, which
      // AppendDecisionText writes back as right.
      if (extra == "left")
        d.button = MouseButton::Left;
      else if (extra == "right")
        d.button = MouseButton::Other;
      else
        return "a province is pressed with the left or the right button, not " + Quoted(extra);
      return {};
    }
    case DecisionKind::Choose:
      // Only the whole rest "cancel" counts; "cancel x" goes on to the number test and is refused.
      if (rest == "cancel") {
        d.value = 0;
        return {};
      }
      if (!extra.empty() || !ParseNumber(word, 1, kPersonSlots - 1, n))
        return "a chooser's answer is a person 1..39 or cancel, not " + Quoted(rest);
      d.value = static_cast<int>(n);
      return {};
    case DecisionKind::Export:
      if (rest != "yes" && rest != "no")
        return "the export question is answered yes or no, not " + Quoted(rest);
      d.value = rest == "yes" ? 1 : 0;
      return {};
    case DecisionKind::Key:
      for (const KeyWord& k : kKeys)
        if (rest == k.word) {
          d.value = k.key;
          return {};
        }
      return "the keys are ctrl+l, ctrl+p and ctrl+d, not " + Quoted(rest);
  }
  // Reached only by a kind outside the five cases above.
  return "unknown decision";
}

// A refusal carries no record: only where it stopped, why, and which kind of problem.
RecordReadResult RecordRefused(int line, RecordProblem problem, std::string reason) {
  RecordReadResult r;
  r.line = line;
  r.reason = std::move(reason);
  r.problem = problem;
  return r;
}

}  // namespace

std::string_view RecordEndWord(RecordEnd end) { return kEndWords[static_cast<std::size_t>(end)]; }

std::optional<RecordEnd> RecordEndOfWord(std::string_view word) {
  for (std::size_t i = 0; i < kEndWords.size(); ++i)
    if (word == kEndWords[i]) return static_cast<RecordEnd>(i);
  return std::nullopt;
}

// Only the three game ends here have a record word; every other GameEnd gives nothing.
std::optional<RecordEnd> RecordEndOf(GameEnd end) {
  switch (end) {
    case GameEnd::Unified: return RecordEnd::Won;
    case GameEnd::Defeated: return RecordEnd::Lost;
    case GameEnd::FactionFell: return RecordEnd::Fell;
    default: return std::nullopt;
  }
}

namespace {

void AppendNumber(std::string& out, long long value) {
  // 24 bytes hold any long long, which needs at most 20 characters with its sign, so to_chars
  // always succeeds.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace

// The inverse of ReadDecisionValue: turn 12 with command value 0 writes "12 command 1", which
// reads back as value 0.
void AppendDecisionText(std::string& out, const Decision& d) {
  // Written straight into the save's text: a save carries every decision of
  // the game, and the game saves at each of the player's turns.
  AppendNumber(out, d.turn);
  switch (d.kind) {
    case DecisionKind::Command:
      out += " command ";
      AppendNumber(out, d.value + 1);
      return;
    case DecisionKind::Province:
      out += " province ";
      AppendNumber(out, d.value + 1);
      out += d.button == MouseButton::Left ? " left" : " right";
      return;
    case DecisionKind::Choose:
      out += " choose ";
      if (d.value == 0)
        out += "cancel";
      else
        AppendNumber(out, d.value);
      return;
    case DecisionKind::Export: out += d.value ? " export yes" : " export no"; return;
    case DecisionKind::Key:
      for (const KeyWord& k : kKeys)
        if (k.key == d.value) {
          out += " key ";
          out += k.word;
          return;
        }
      // A key value not in kKeys leaves the switch, and the line ends in " ?".
      break;
  }
  out += " ?";
}

namespace {

// One decision's whole line, after `before` (a saved game's key).
void AppendDecisionLine(std::string& out, std::string_view before, const Decision& d) {
  out += before;
  AppendDecisionText(out, d);
  out += '\n';
}

}  // namespace

std::string DecisionText(const Decision& d) {
  std::string text;
  AppendDecisionText(text, d);
  return text;
}

// Equal bytes are equal decisions: no padding hides between the fields.
static_assert(std::has_unique_object_representations_v<Decision>);

// The kept text is valid only for one `before`; another prefix throws all of it away. The
// string_view returned points into text_, so it lasts only until the next call.
std::string_view DecisionLinesKept::LinesOf(const std::vector<Decision>& decisions,
                                            std::string_view before) {
  if (before != before_) {
    before_ = std::string(before);
    decisions_.clear();
    ends_.clear();
    text_.clear();
  }
  // Only what the two lists share from their start is kept: a record read
  // back or handed over may differ anywhere. Usually the kept lines are the
  // start of the ones given, which equal bytes show at once; bytes that
  // differ in what a line does not show (a line number) only cost a slower look.
  std::size_t shared = decisions_.size();
  // The quick test compares raw bytes, which the static_assert above makes a sound test of
  // equality; when it fails, or the kept list is the longer, std::mismatch finds the shared start
  // with the decisions' own ==.
  if (shared > decisions.size() || (shared != 0 && std::memcmp(decisions_.data(), decisions.data(),
                                                               shared * sizeof(Decision)) != 0)) {
    shared = static_cast<std::size_t>(
        std::mismatch(decisions_.begin(), decisions_.end(), decisions.begin(), decisions.end())
            .first -
        decisions_.begin());
  }
  decisions_.resize(shared);
  // ends_[i] is where line i ends in text_, so cutting text_ at ends_.back() keeps exactly the
  // lines of the shared decisions: with 5 kept and 7 given that share their first 5, nothing is
  // cut and two lines are added.
  ends_.resize(shared);
  // With nothing shared ends_ is empty and has no back(), so the text is simply cleared.
  text_.resize(shared == 0 ? 0 : ends_.back());
  for (auto d = decisions.begin() + static_cast<std::ptrdiff_t>(shared); d != decisions.end();
       ++d) {
    AppendDecisionLine(text_, before_, *d);
    decisions_.push_back(*d);
    ends_.push_back(text_.size());
  }
  return text_;
}

void AppendRecordLines(std::string& out, const GameRecord& record, std::string_view before,
                       DecisionLinesKept* kept) {
  // Writes `before` and the key and hands back `out`, so the caller appends the value in the same
  // expression.
  const auto line = [&](std::string_view key) -> std::string& {
    out += before;
    out += key;
    return out;
  };
  line("game ") += record.gameVersion;
  out += '\n';
  line("random ") += record.random;
  out += '\n';
  AppendNumber(line("lord "), record.lord);
  out += '\n';
  // Written only for planning lords: every other record reads as before.
  if (record.planningOpponents) line("opponents planning\n");
  if (kept) {
    // The kept lines are exactly what the loop below would write for these decisions after this
    // `before`.
    out += kept->LinesOf(record.decisions, before);
  } else {
    for (const Decision& d : record.decisions) AppendDecisionLine(out, before, d);
  }
  // Without an at point the decisions run straight into the end line.
  if (record.at) {
    AppendNumber(line("at "), record.at->turns);
    out += ' ';
    AppendNumber(out, record.at->draws);
    out += ' ';
    out += record.at->digest;
    out += '\n';
  }
  line("end ") += RecordEndWord(record.end);
  out += '\n';
}

std::string WriteRecord(const GameRecord& record) {
  std::string out;
  // A rough guess of 16 bytes per decision line, so that a long game grows the string only a few
  // times.
  out.reserve(64 + record.decisions.size() * 16);
  out += kRecordFormat;
  out += ' ';
  AppendNumber(out, kRecordVersion);
  out += '\n';
  AppendRecordLines(out, record, {});
  return out;
}

std::string RecordLineReader::ReadHeader(std::string_view key, std::string_view rest) {
  // Header lines must all come before the first decision; each may appear only once, as the have*
  // flags check.
  if (!record_.decisions.empty())
    return "the " + std::string(key) + " line comes before the first decision";
  if (key == "game") {
    if (haveGame_) return "a second game line";
    record_.gameVersion = std::string(rest);
    haveGame_ = true;
    return {};
  }
  if (key == "random") {
    if (haveRandom_) return "a second random line";
    const auto [kind, value] = SplitWord(rest);
    if (kind == "seed") {
      // Seeds are any 64-bit number; only the form is checked here.
      std::uint64_t seed = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return "a seed is a number 0..18446744073709551615, not " + Quoted(value);
    } else if (kind != "seeded" && kind != "draws") {
      return "the draws begin with seed, seeded or draws, not " + Quoted(kind);
    }
    // The whole rest, its kind word included, is kept as the record's random text.
    record_.random = std::string(rest);
    haveRandom_ = true;
    return {};
  }
  if (key == "opponents") {
    if (haveOpponents_) return "a second opponents line";
    if (rest != "planning" && rest != "specified")
      return "the opponents are planning or specified, not " + Quoted(rest);
    record_.planningOpponents = rest == "planning";
    haveOpponents_ = true;
    return {};
  }
  // key == "lord"
  if (haveLord_) return "a second lord line";
  long long lord = 0;
  // Lords are numbered 1 to 3, and the number is kept as the LordId as it stands.
  if (!ParseNumber(rest, 1, 3, lord)) return "the lord is 1, 2 or 3, not " + Quoted(rest);
  record_.lord = static_cast<LordId>(lord);
  haveLord_ = true;
  return {};
}

std::string RecordLineReader::ReadDecision(std::string_view turnWord, std::string_view rest,
                                           int lineNumber) {
  // A decision needs the random and lord lines before it and no at line yet, so the at line closes
  // the decisions.
  if (!haveRandom_ || !haveLord_) return "a decision before the random and lord lines";
  if (haveAt_) return "a decision after the at line";
  Decision d;
  d.line = lineNumber;
  if (!ParseNumber(turnWord, 1, kMostTurns, d.turn))
    return "a decision begins with its turn, a number from 1, not " + Quoted(turnWord);
  // Turns never go back, but several decisions may share one turn: "5" after "5" is read, "4"
  // after "5" is refused.
  if (!record_.decisions.empty() && d.turn < record_.decisions.back().turn)
    return "turn " + std::to_string(d.turn) + " comes after turn " +
           std::to_string(record_.decisions.back().turn);
  const auto [kindWord, value] = SplitWord(rest);
  static constexpr std::array<std::pair<std::string_view, DecisionKind>, 5> kKinds = {{
      {"command", DecisionKind::Command},
      {"province", DecisionKind::Province},
      {"choose", DecisionKind::Choose},
      {"export", DecisionKind::Export},
      {"key", DecisionKind::Key},
  }};
  for (const auto& [word, kind] : kKinds) {
    if (kindWord != word) continue;
    d.kind = kind;
    // A value that is refused leaves the decision out of the record, and the reason goes back as
    // the line's.
    if (std::string why = ReadDecisionValue(kind, value, d); !why.empty()) return why;
    record_.decisions.push_back(d);
    return {};
  }
  return "a decision is command, province, choose, export or key, not " + Quoted(kindWord);
}

std::string RecordLineReader::ReadAt(std::string_view rest, int lineNumber) {
  if (!haveRandom_ || !haveLord_) return "the at line comes before the random and lord lines";
  if (haveAt_) return "a second at line";
  const auto [turnsWord, afterTurns] = SplitWord(rest);
  const auto [drawsWord, digest] = SplitWord(afterTurns);
  RecordPoint at;
  // The turns run from 0, the draws to the largest long long; the digest must be 16 lowercase hex
  // digits, as StateDigest writes it.
  if (!ParseNumber(turnsWord, 0, kMostTurns, at.turns) ||
      !ParseNumber(drawsWord, 0, std::numeric_limits<long long>::max(), at.draws) ||
      digest.size() != 16 || digest.find_first_not_of("0123456789abcdef") != std::string_view::npos)
    return "the at line holds the turns, the draws and a digest of 16 hex digits, not " +
           Quoted(rest);
  // The at point may not lie before the last decision's turn.
  if (!record_.decisions.empty() && record_.decisions.back().turn > at.turns)
    return "the record's end is at turn " + std::to_string(at.turns) + ", before its decisions";
  at.digest = std::string(digest);
  record_.at = std::move(at);
  record_.atLine = lineNumber;
  haveAt_ = true;
  return {};
}

// Equal states give equal digests; the chronicle and the history count only by their lengths, not
// by their contents.
std::string StateDigest(const WorldState& world, std::string_view randomState) {
  // FNV-1a over what the game is made of: numbers and names as bytes, each
  // followed by a separator so that no two states share their bytes.
  std::uint64_t hash = 14695981039346656037ULL;
  const auto bytes = [&hash](std::string_view text) {
    for (const char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
    // The 0xff after each field makes its end part of the hash, so "ab" then "c" hashes
    // differently from "a" then "bc".
    hash ^= 0xff;
    hash *= 1099511628211ULL;
  };
  const auto number = [&bytes](long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    bytes(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
  };
  for (const Person& p : world.persons) {
    bytes(p.name);
    bytes(p.parentName);
    for (int v : {p.birthYear, p.war, p.politics, p.hasActed, static_cast<int>(p.face.kind),
                  p.face.rosterSlot, p.face.base, p.face.upper, p.face.lower})
      number(v);
  }
  for (const Province& p : world.provinces)
    for (int v : {p.owner, p.farmland, p.town, p.food, p.gold, p.soldiers, p.training, p.armament,
                  p.hasMoved})
      number(v);
  for (int v :
       {world.year, world.season, world.currentProvince, world.currentLord, world.targetProvince,
        world.playerLord, world.actingPerson, world.defendingPerson, world.battleScale})
    number(v);
  number(static_cast<long long>(world.chronicle.size()));
  number(static_cast<long long>(world.history.size()));
  bytes(randomState);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digest(16, '0');
  // Written from the last digit back, taking the lowest four bits each time, so the most
  // significant digit comes first: a hash of 0x1f gives "000000000000001f".
  for (int i = 15; i >= 0; --i, hash >>= 4) digest[static_cast<std::size_t>(i)] = kHex[hash & 15];
  return digest;
}

std::string RecordLineReader::Read(std::string_view line, int lineNumber) {
  // A record written on another system may end its lines in CR LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // What is read is written back the same: a control character (a second
  // CR, say) or bytes that are not UTF-8 would not be.
  for (const char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
      return "a line with a control character";
  // The byte checks above let only tabs through among the controls; IsValidUtf8 then refuses
  // broken sequences.
  if (!text::IsValidUtf8(line)) return "a line that is not UTF-8";
  // Blank lines and comments are for people writing a record by hand.
  if (line.empty() || line.front() == '#') return {};
  if (ended_) return "a line after the end line";
  const auto [key, rest] = SplitWord(line);
  if (key == "game" || key == "random" || key == "lord" || key == "opponents")
    return ReadHeader(key, rest);
  if (key == "at") return ReadAt(rest, lineNumber);
  if (key == "end") {
    const std::optional<RecordEnd> end = RecordEndOfWord(rest);
    if (!end) return "the end is playing, won, lost, fell or abandoned, not " + Quoted(rest);
    // The end line is refused without the random and lord lines, so an ended record always has
    // both.
    if (!haveRandom_ || !haveLord_) return "the record ends before its random and lord lines";
    record_.end = *end;
    record_.endLine = lineNumber;
    ended_ = true;
    return {};
  }
  // A key beginning with a digit is a decision's turn; anything else not named above is refused.
  if (!key.empty() && key.front() >= '0' && key.front() <= '9')
    return ReadDecision(key, rest, lineNumber);
  return "unknown line " + Quoted(line);
}

std::string RecordLineReader::Finish() const {
  // A record whose text stops before its end line is refused here, after all its lines were read.
  if (!ended_) return "the record stops before its end line: it was cut short";
  return {};
}

RecordReadResult ReadRecord(std::string_view text) {
  GameRecord record;
  RecordLineReader reader(record);
  int lineNumber = 0;
  std::size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    const std::size_t newline = text.find('\n', at);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    std::string_view line = text.substr(at, end - at);
    // At the last line without a newline, `at` passes the end of the text and the loop stops; a
    // text ending in "\n" gives no empty last line.
    at = end + 1;
    ++lineNumber;
    // The length is measured before the CR of a CR LF ending is taken off.
    if (line.size() > 4096)
      return RecordRefused(lineNumber, RecordProblem::BadLine, "a line longer than 4096 bytes");
    if (line.find('\0') != std::string_view::npos)
      return RecordRefused(lineNumber, RecordProblem::BadLine,
                           "a line with a NUL byte: not a text file");
    if (first) {
      // The format line is checked here, not by the reader, and may end in CR as every other line
      // may.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const auto [format, version] = SplitWord(line);
      if (format != kRecordFormat)
        return RecordRefused(lineNumber, RecordProblem::NotARecord,
                             "not a record of Tarnel (no tarnel-record line)");
      long long number = 0;
      // Versions from kOldestRecordVersion to kRecordVersion are read; any other number, or none,
      // is another version.
      if (!ParseNumber(version, kOldestRecordVersion, kRecordVersion, number))
        return RecordRefused(
            lineNumber, RecordProblem::OtherVersion,
            "a record of version " + Quoted(version) + ", this game reads versions " +
                std::to_string(kOldestRecordVersion) + " to " + std::to_string(kRecordVersion));
      first = false;
      continue;
    }
    // The reader was given `record` to fill; its first refusal ends the reading.
    if (std::string why = reader.Read(line, lineNumber); !why.empty())
      return RecordRefused(lineNumber, RecordProblem::BadLine, std::move(why));
  }
  // A text with no line at all, empty or none, never reached the format line.
  if (first) return RecordRefused(1, RecordProblem::NotARecord, "the file is empty");
  if (std::string why = reader.Finish(); !why.empty())
    return RecordRefused(lineNumber + 1, RecordProblem::CutShort, std::move(why));
  RecordReadResult result;
  result.record = std::move(record);
  return result;
}

}  // namespace tarnel
