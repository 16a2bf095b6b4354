#include "save/Record.h"

#include <array>
#include <charconv>

#include "world/Text.h"

namespace tarnel {

namespace {

// The largest turn a record holds: far beyond any game, far inside long long.
constexpr long long kMostTurns = 1'000'000'000'000LL;

constexpr std::array<std::string_view, 5> kEndWords = {"playing", "won", "lost", "fell",
                                                       "abandoned"};

struct KeyWord {
  int key;
  std::string_view word;
};
constexpr std::array<KeyWord, 3> kKeys = {{{'L', "ctrl+l"}, {'P', "ctrl+p"}, {'D', "ctrl+d"}}};

// The first word and the rest after one space.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

bool ParseNumber(std::string_view word, long long low, long long high, long long& value) {
  if (word.empty() || word.size() > 20) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() && value >= low &&
         value <= high;
}

std::string Quoted(std::string_view text) {
  // At most 24 bytes of what was found, anything but printable ASCII escaped.
  std::string out = "'";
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
      if (extra == "left")
        d.button = MouseButton::Left;
      else if (extra == "right")
        d.button = MouseButton::Other;
      else
        return "a province is pressed with the left or the right button, not " + Quoted(extra);
      return {};
    }
    case DecisionKind::Choose:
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
  return "unknown decision";
}

RecordReadResult RecordRefused(int line, std::string reason) {
  RecordReadResult r;
  r.line = line;
  r.reason = std::move(reason);
  return r;
}

}  // namespace

std::string_view RecordEndWord(RecordEnd end) { return kEndWords[static_cast<std::size_t>(end)]; }

std::optional<RecordEnd> RecordEndOfWord(std::string_view word) {
  for (std::size_t i = 0; i < kEndWords.size(); ++i)
    if (word == kEndWords[i]) return static_cast<RecordEnd>(i);
  return std::nullopt;
}

std::optional<RecordEnd> RecordEndOf(GameEnd end) {
  switch (end) {
    case GameEnd::Unified: return RecordEnd::Won;
    case GameEnd::Defeated: return RecordEnd::Lost;
    case GameEnd::FactionFell: return RecordEnd::Fell;
    default: return std::nullopt;
  }
}

std::string DecisionText(const Decision& d) {
  std::string text = std::to_string(d.turn);
  switch (d.kind) {
    case DecisionKind::Command: return text + " command " + std::to_string(d.value + 1);
    case DecisionKind::Province:
      return text + " province " + std::to_string(d.value + 1) +
             (d.button == MouseButton::Left ? " left" : " right");
    case DecisionKind::Choose:
      return text + " choose " + (d.value == 0 ? std::string("cancel") : std::to_string(d.value));
    case DecisionKind::Export: return text + (d.value ? " export yes" : " export no");
    case DecisionKind::Key:
      for (const KeyWord& k : kKeys)
        if (k.key == d.value) return text + " key " + std::string(k.word);
      break;
  }
  return text + " ?";
}

std::string WriteRecord(const GameRecord& record) {
  std::string out;
  out.reserve(64 + record.decisions.size() * 16);
  out += std::string(kRecordFormat) + ' ' + std::to_string(kRecordVersion) + '\n';
  out += "game " + record.gameVersion + '\n';
  out += "random " + record.random + '\n';
  out += "lord " + std::to_string(record.lord) + '\n';
  for (const Decision& d : record.decisions) out += DecisionText(d) + '\n';
  out += "end " + std::string(RecordEndWord(record.end)) + '\n';
  return out;
}

std::string RecordLineReader::ReadHeader(std::string_view key, std::string_view rest) {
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
    record_.random = std::string(rest);
    haveRandom_ = true;
    return {};
  }
  // key == "lord"
  if (haveLord_) return "a second lord line";
  long long lord = 0;
  if (!ParseNumber(rest, 1, 3, lord)) return "the lord is 1, 2 or 3, not " + Quoted(rest);
  record_.lord = static_cast<LordId>(lord);
  haveLord_ = true;
  return {};
}

std::string RecordLineReader::ReadDecision(std::string_view turnWord, std::string_view rest,
                                           int lineNumber) {
  if (!haveRandom_ || !haveLord_) return "a decision before the random and lord lines";
  Decision d;
  d.line = lineNumber;
  if (!ParseNumber(turnWord, 1, kMostTurns, d.turn))
    return "a decision begins with its turn, a number from 1, not " + Quoted(turnWord);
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
    if (std::string why = ReadDecisionValue(kind, value, d); !why.empty()) return why;
    record_.decisions.push_back(d);
    return {};
  }
  return "a decision is command, province, choose, export or key, not " + Quoted(kindWord);
}

std::string RecordLineReader::Read(std::string_view line, int lineNumber) {
  // A record written on another system may end its lines in CR LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // What is read is written back the same: a control character (a second
  // CR, say) or bytes that are not UTF-8 would not be.
  for (const char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
      return "a line with a control character";
  if (!text::IsValidUtf8(line)) return "a line that is not UTF-8";
  // Blank lines and comments are for people writing a record by hand.
  if (line.empty() || line.front() == '#') return {};
  if (ended_) return "a line after the end line";
  const auto [key, rest] = SplitWord(line);
  if (key == "game" || key == "random" || key == "lord") return ReadHeader(key, rest);
  if (key == "end") {
    const std::optional<RecordEnd> end = RecordEndOfWord(rest);
    if (!end) return "the end is playing, won, lost, fell or abandoned, not " + Quoted(rest);
    if (!haveRandom_ || !haveLord_) return "the record ends before its random and lord lines";
    record_.end = *end;
    record_.endLine = lineNumber;
    ended_ = true;
    return {};
  }
  if (!key.empty() && key.front() >= '0' && key.front() <= '9')
    return ReadDecision(key, rest, lineNumber);
  return "unknown line " + Quoted(line);
}

std::string RecordLineReader::Finish() const {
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
    at = end + 1;
    ++lineNumber;
    if (line.size() > 4096) return RecordRefused(lineNumber, "a line longer than 4096 bytes");
    if (line.find('\0') != std::string_view::npos)
      return RecordRefused(lineNumber, "a line with a NUL byte: not a text file");
    if (first) {
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const auto [format, version] = SplitWord(line);
      if (format != kRecordFormat)
        return RecordRefused(lineNumber, "not a record of Tarnel (no tarnel-record line)");
      if (version != std::to_string(kRecordVersion))
        return RecordRefused(lineNumber,
                                     "a record of version " + Quoted(version) +
                                         ", this game reads version " +
                                         std::to_string(kRecordVersion));
      first = false;
      continue;
    }
    if (std::string why = reader.Read(line, lineNumber); !why.empty())
      return RecordRefused(lineNumber, std::move(why));
  }
  if (first) return RecordRefused(1, "the file is empty");
  if (std::string why = reader.Finish(); !why.empty())
    return RecordRefused(lineNumber + 1, std::move(why));
  RecordReadResult result;
  result.record = std::move(record);
  return result;
}

}  // namespace tarnel
