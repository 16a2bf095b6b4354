#include "save/SavedGame.h"

#include "save/OldChronicle.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "commands/CommandTable.h"
#include "war/Battle.h"
#include "world/Invariants.h"
#include "world/Scenario.h"
#include "world/Text.h"
#include "world/Wording.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

using Subject = BrokenInvariant::Subject;

// Whose rules a line is blamed for when the world read from it breaks one:
// a province, a person slot, a history record, or a single world value.
struct Blame {
  Subject subject = Subject::World;  // World: the line is blamed for nothing
  int index = 0;
};

// What a read value must hold beyond being a number: its name in the
// refusal, and its bounds.
struct Range {
  std::string_view name;
  int low;
  int high;
};

// What a text must hold beyond being UTF-8 without control characters.
struct TextRule {
  std::size_t longest = SIZE_MAX;  // in bytes
  std::string_view tooLong;  // why a longer text is refused
  bool forTheFiles = false;  // the export files (code page 932) must hold it, on one line
  std::string (*check)(const std::string&) = nullptr;  // "" when it holds, else why not
};

// A full province's soldiers, in the thousandths of a battle.
const int kWidestBar = BarWidth(100 * 1000);

std::string NamesABattleProvince(const std::string& province) {
  if (province.empty()) return {};  // a panel no battle has filled yet
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    if (ProvinceName(p) == province) return {};
  return "the battle panel names no province";
}

// Names and chronicle lines go into the roster and the chronicle files.
constexpr TextRule kFileText{SIZE_MAX, {}, true};
constexpr TextRule kPanelText{12, "the text is longer than a name", true};
constexpr TextRule kCaption{40, "the caption is longer than an army's", true};
constexpr TextRule kBattleProvince{SIZE_MAX, {}, false, NamesABattleProvince};

// ---- the lines of a saved game -------------------------------------------------
// The one table of the file's lines, in their order, for the writer and the
// reader alike: `io` is a Writer (with a const SavedGame) or a Reader (with
// one to fill). Each line is a key, perhaps an index, then its values; a
// text or a face stands last on its line. A new line is added here only;
// a line of a later version goes under `if (io.version() >= N)`.

template <class Io, class Saved>
void SavedGameLines(Io& io, Saved& s) {
  auto& w = s.world;
  io.Line("calendar", {Subject::Calendar}).Int(w.year).Int(w.season);
  io.Line("player", {Subject::Player}).Int(w.playerLord);
  io.Line("turn", {Subject::Turn}).Int(w.currentProvince).Int(w.currentLord);
  io.Line("target", {Subject::Target}).Int(w.targetProvince);
  io.Line("acting", {Subject::Acting}).Int(w.actingPerson);
  io.Line("defending", {Subject::Defending}).Int(w.defendingPerson);
  io.Line("battleScale", {Subject::BattleScale}).Int(w.battleScale);
  io.Line("buttons").Flags(s.buttons);
  io.Line("timer").Flag(s.computerTimer);
  io.Line("chronicleShown").Flag(s.chronicleVisible);
  io.Line("random").Draws(s.random);

  for (ProvinceId i = 1; i <= kProvinces; ++i) {
    auto& p = w.province(i);
    io.IndexedLine("province", i, Subject::Province).Int(p.owner).Int(p.farmland).Int(p.town);
    io.Int(p.food).Int(p.gold).Int(p.soldiers).Int(p.training).Int(p.armament).Int(p.hasMoved);
  }
  // The soldiers each province's tooltip shows (it lags the soldiers);
  // versions 1 and 2 kept the tooltip's text.
  for (ProvinceId i = 1; i <= kProvinces; ++i) {
    auto& shown = w.shownSoldiers[static_cast<std::size_t>(i)];
    if (io.version() >= 3)
      io.IndexedLine("shown", i, Subject::Tooltip).Int(shown, {"shown soldiers", 0, 100});
    else
      io.IndexedLine("tooltip", i, Subject::Tooltip).OldTooltip(i, shown);
  }

  for (PersonId slot = 0; slot < kPersonSlots; ++slot) {
    auto& p = w.person(slot);
    io.IndexedLine("person", slot, Subject::Person).Int(p.birthYear).Int(p.war).Int(p.politics);
    io.Int(p.hasActed).Face(p.face);
    io.IndexedLine("name", slot, Subject::Name).Text(p.name, kFileText);
    io.IndexedLine("parent", slot).Text(p.parentName, kFileText);
  }

  // The status panel, once the rules have filled it.
  io.Optional("panel", s.panel, [&](auto& panel) {
    io.Line("panel").Ints(panel.values, {"panel value", 0, 200}).Face(panel.lordFace);
    io.Line("panelProvince").Text(panel.provinceName, kPanelText);
    io.Line("panelLord").Text(panel.lordName, kPanelText);
  });
  // The battle panel, once a battle has filled it: its colours are the
  // lords' (white for the neutral and an empty panel).
  io.Optional("battle", s.battle, [&](auto& b) {
    for (int side = 0; side < 2; ++side) {
      const auto k = static_cast<std::size_t>(side);
      io.IndexedLine("battle", side).LordColour(b.captionColors[k]).LordColour(b.barColors[k]);
      io.Int(b.bars[k], {"bar", 0, kWidestBar}).Face(b.faces[k], "the battle panel's ");
      io.IndexedLine("battleCaption", side).Said(b.captions[k], kCaption);
    }
    io.Line("battleProvince").Text(b.province, kBattleProvince);
  });

  io.List("season", Subject::History, w.history, [](auto& line, auto& record) {
    line.Int(record.year).Int(record.season).Ints(record.provinces).Ints(record.soldiers);
  });
  io.List("chronicle", Subject::World, w.chronicle,
          [](auto& line, auto& phrase) { line.Said(phrase, kFileText); });
  // From version 2: the player's decisions from the game's first turn, the
  // lines of its record (save/Record.h) each after this key. A save of
  // version 1, or of version 2 written before games kept their record, has
  // none: its game resumes with a record that has no beginning. From
  // version 3 the record's lines end with `at` (turns, draws, digest).
  if (io.version() >= 2) io.Record("record", s.record);
  io.Line("end");
}

// A phrase (version 2) follows the line of its Japanese words, which is all
// version 1 kept: "said", its number of arguments and its name, then one
// line per argument, its kind and its value. A literal has no such lines.
constexpr char kArgKinds[] = "npdst";  // name, province, number, season, text

bool TakesNumber(PhraseArg::Kind kind) {
  return kind == PhraseArg::Kind::Number || kind == PhraseArg::Kind::Season;
}

// ---- writing ----------------------------------------------------------------

class Writer {
 public:
  Writer(int version, std::size_t expected, DecisionLinesKept* kept = nullptr)
      : version_(version), kept_(kept) {
    out_.reserve(expected);
  }
  int version() const { return version_; }

  Writer& Line(std::string_view key, Blame = {}) {
    if (!out_.empty()) out_ += '\n';
    out_ += key;
    return *this;
  }
  Writer& IndexedLine(std::string_view key, int index, Subject = Subject::World) {
    return Line(key).Num(index);
  }
  template <class T, class Walk>
  void Optional(std::string_view, const std::optional<T>& part, Walk walk) {
    if (part) walk(*part);
  }
  template <class T, class Walk>
  void List(std::string_view key, Subject, const std::vector<T>& items, Walk walk) {
    for (const T& item : items) walk(Line(key), item);
  }

  Writer& Int(int value, Range = {}) { return Num(value); }
  template <std::size_t N>
  Writer& Ints(const std::array<int, N>& values, Range = {}) {
    for (int v : values) Num(v);
    return *this;
  }
  Writer& Flag(bool value) { return Num(value ? 1 : 0); }
  template <std::size_t N>
  Writer& Flags(const std::array<bool, N>& values) {
    for (bool v : values) Flag(v);
    return *this;
  }
  Writer& LordColour(Rgb colour) { return Num(colour.value); }
  void Face(const FaceRecipe& f, std::string_view = {}) {
    switch (f.kind) {
      case FaceRecipe::Kind::Blank: out_ += " blank"; return;
      case FaceRecipe::Kind::Roster:
        out_ += " roster";
        Num(f.rosterSlot);
        return;
      case FaceRecipe::Kind::Composed: out_ += " face"; Num(f.base).Num(f.upper).Num(f.lower);
    }
  }
  // An empty text leaves the line at its key.
  void Text(std::string_view text, const TextRule& = {}) {
    if (!text.empty()) out_ += ' ';
    for (char c : text) {
      if (c == '\\')
        out_ += "\\\\";
      else if (c == '\r')
        out_ += "\\r";
      else if (c == '\n')
        out_ += "\\n";
      else
        out_ += c;
    }
  }
  void Draws(std::string_view state) { Text(state); }
  void OldTooltip(ProvinceId province, int shown) { Text(ProvinceTooltip(province, shown)); }
  void Said(const Phrase& phrase, const TextRule& rule = {}) {
    Text(InJapanese(phrase), rule);
    if (version_ < 2 || phrase.id == PhraseId::Literal) return;
    Line("said").Num(static_cast<long long>(phrase.args.size())).Text(PhraseName(phrase.id));
    for (const PhraseArg& arg : phrase.args) {
      Line("arg");
      out_ += ' ';
      out_ += kArgKinds[static_cast<int>(arg.kind)];
      if (TakesNumber(arg.kind))
        Num(arg.number);
      else
        Text(arg.text);
    }
  }
  void Record(std::string_view key, const GameRecord& record) {
    if (!record.fromStart()) return;
    out_ += '\n';
    AppendRecordLines(out_, record, std::string(key) + ' ', kept_);
    out_.pop_back();  // the next line begins with its own line feed
  }

  std::string Finish() {
    out_ += '\n';
    return std::move(out_);
  }

 private:
  Writer& Num(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_ += ' ';
    out_.append(buffer, result.ptr);
    return *this;
  }

  int version_;
  DecisionLinesKept* kept_;
  std::string out_;
};

// ---- reading ----------------------------------------------------------------

using Kind = SaveProblem::Kind;

struct Refused {
  int line;
  std::string reason;
  SaveProblem problem;
};

std::string Str(long long n) { return std::to_string(n); }

using text::IsValidUtf8;

// A piece of the file for a refusal: short, and never bytes that are not text.
std::string Shown(std::string_view s) {
  std::string out(s.substr(0, 40));
  return IsValidUtf8(out) ? out : "(unreadable bytes)";
}

std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (at <= s.size()) {
    const std::size_t end = std::min(s.find(' ', at), s.size());
    parts.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// One line of the file, its values taken one by one after its key. A line
// that runs out of numbers is refused when it is finished, with how many it
// held and how many it needed.
class FileLine {
 public:
  FileLine(int number, std::string_view text) : number_(number), text_(text), at_(key().size()) {}
  int number() const { return number_; }
  [[noreturn]] void Refuse(Kind kind, std::vector<std::string> values,
                           const std::string& reason) const {
    throw Refused{number_, reason, {kind, std::move(values)}};
  }

  std::string_view key() const { return text_.substr(0, text_.find(' ')); }
  void Expect(std::string_view key) const {
    if (this->key() != key)
      Refuse(Kind::WrongKey, {std::string(key), Shown(this->key())},
             "expected \"" + std::string(key) + "\", found \"" + Shown(this->key()) + "\"");
  }

  // The next number; nullopt once the line has run out of them.
  std::optional<long long> Number() {
    ++numbersWanted_;
    if (cutShort_ || at_ >= text_.size()) {
      cutShort_ = true;
      return std::nullopt;
    }
    ++numbersFound_;
    const std::size_t start = at_ + 1;  // past the space that ends the word before
    at_ = std::min(text_.find(' ', start), text_.size());
    return ParseNumber(text_.substr(start, at_ - start));
  }
  // What is left of the line: a text or a face; nullopt on a line cut short.
  std::optional<std::string_view> Rest() {
    if (cutShort_) return std::nullopt;
    const std::string_view rest = at_ < text_.size() ? text_.substr(at_ + 1) : std::string_view();
    at_ = text_.size();
    restTaken_ = true;
    return rest;
  }

  // Nothing may be missing or follow the line's last value.
  void Finish() const {
    if (cutShort_)
      Refuse(Kind::TooFewNumbers, {std::string(key())},
             std::string(key()) + " has " + std::to_string(numbersFound_) + " numbers, not " +
                 std::to_string(numbersWanted_));
    if (at_ == text_.size()) return;
    if (numbersWanted_ == 0 && !restTaken_)
      Refuse(Kind::HasValues, {std::string(key())}, "\"" + std::string(key()) + "\" has values");
    Refuse(Kind::TooManyNumbers, {std::string(key())},
           std::string(key()) + " has more than " + std::to_string(numbersWanted_) + " numbers");
  }

  long long ParseNumber(std::string_view word) const {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end || value < INT32_MIN ||
        value > INT32_MAX)
      Refuse(Kind::NotANumber, {Shown(word)}, "\"" + Shown(word) + "\" is not a number");
    return value;
  }

  std::string Unescape(std::string_view s) const {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        Refuse(Kind::ControlCharacter, {}, "a control character in a text");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char next = i + 1 < s.size() ? s[++i] : '\0';
      if (next == '\\')
        out += '\\';
      else if (next == 'r')
        out += '\r';
      else if (next == 'n')
        out += '\n';
      else
        Refuse(Kind::BadEscape, {}, "a backslash not followed by \\, r or n");
    }
    if (!IsValidUtf8(out)) Refuse(Kind::NotUtf8, {}, "a text that is not UTF-8");
    return out;
  }

  FaceRecipe ParseFace(std::string_view words) const {
    const auto parts = SplitWords(words);
    auto number = [&](std::size_t i) { return static_cast<int>(ParseNumber(parts[i])); };
    if (parts.size() == 1 && parts[0] == "blank") return {};
    if (parts.size() == 2 && parts[0] == "roster") return FaceRecipe::Roster(number(1));
    if (parts.size() == 4 && parts[0] == "face")
      return FaceRecipe::Composed(number(1), number(2), number(3));
    Refuse(Kind::BadFace, {},
           "the face \"" + Shown(words) + "\" is not blank, roster N or face B U L");
  }

 private:
  int number_;
  std::string_view text_;
  std::size_t at_;  // where the values not yet taken begin (at a space, or the end)
  int numbersFound_ = 0;
  int numbersWanted_ = 0;
  bool cutShort_ = false;
  bool restTaken_ = false;
};

// The longest line the game ever writes for a key, with a wide margin: the
// random source's state (some 6,400 bytes), a chronicle line (under 100),
// and every other line (under 50, a name or tooltip included). A longer line
// is no line of a saved game, and is refused before it is looked at.
std::size_t LongestLine(std::string_view key) {
  if (key == "random") return 8 * 1024;
  if (key == "chronicle") return 512;
  return 256;
}

// The file's lines, each ended by a line feed; a carriage return before it
// (a file edited by a tool that writes CR LF) is no part of the line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  FileLine Next(std::string_view expectedKey) {
    if (at_ >= text_.size())
      throw Refused{number_ + 1,
                    "the file ends before \"" + std::string(expectedKey) + "\"; it is cut short",
                    {Kind::CutShort, {std::string(expectedKey)}}};
    ++number_;
    // Only as far as the longest line may reach: a huge line costs nothing.
    const std::size_t longest = LongestLine(expectedKey) + 2;
    const std::string_view ahead = text_.substr(at_, longest);
    const std::size_t end = ahead.find('\n');
    if (end == std::string_view::npos) {
      if (ahead.size() == longest)
        throw Refused{number_,
                      "the line is longer than any \"" + std::string(expectedKey) + "\" line (" +
                          std::to_string(longest - 2) + " bytes)",
                      {Kind::LineTooLong, {std::string(expectedKey)}}};
      throw Refused{
          number_, "the last line is cut short", {Kind::CutShort, {std::string(expectedKey)}}};
    }
    std::string_view line = ahead.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at_ += end + 1;
    return FileLine(number_, line);
  }
  // The next line's key, without taking it ("" at the end of the file).
  std::string_view PeekKey() const {
    const std::string_view rest = text_.substr(at_, kLongestKey + 1);
    return rest.substr(0, rest.find_first_of(" \r\n"));
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  int number() const { return number_; }

 private:
  static constexpr std::size_t kLongestKey = 16;
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

class Reader {
 public:
  Reader(std::string_view text, const SaveChecks& checks) : lines_(text), checks_(checks) {}

  SavedGame Read() {
    ReadHeader();
    LoadOpeningMap(saved_.world);  // the neighbours never change; every value is read below
    SavedGameLines(*this, saved_);
    line_->Finish();
    if (!lines_.AtEnd())
      throw Refused{
          lines_.number() + 1, "something follows the end line", {Kind::FollowsTheEnd, {}}};
    CheckRules();
    if (version_ < 2) ReadOldWords(saved_);
    return std::move(saved_);
  }

  int version() const { return version_; }

  // Version 1 kept only the Japanese words of the chronicle and the battle
  // captions: each line goes back to its phrase, so that every edition
  // shows it in its own words.
  static void ReadOldWords(SavedGame& saved) {
    const auto readBack = [](Phrase& line) {
      if (line.id == PhraseId::Literal && line.args.size() == 1)
        line = PhraseOfOldChronicleLine(line.args[0].text);
    };
    for (Phrase& line : saved.world.chronicle) readBack(line);
    if (saved.battle)
      for (Phrase& caption : saved.battle->captions) readBack(caption);
  }

  // Takes the next line, which must have this key, once the line before is
  // finished.
  Reader& Line(std::string_view key, Blame blame = {}) {
    if (line_) line_->Finish();
    line_.emplace(lines_.Next(key));
    line_->Expect(key);
    keyLines_[key] = line_->number();
    if (blame.subject != Subject::World) blamed_[{blame.subject, blame.index}] = line_->number();
    return *this;
  }
  Reader& IndexedLine(std::string_view key, int index, Subject subject = Subject::World) {
    Line(key, {subject, index});
    const std::optional<long long> found = line_->Number();
    if (found && *found != index)
      line_->Refuse(Kind::WrongIndex, {std::string(key), Str(*found), Str(index)},
                    std::string(key) + " " + std::to_string(*found) + " where " +
                        std::to_string(index) + " was due");
    return *this;
  }
  // A part that stands in the file when the next line has its key.
  template <class T, class Walk>
  void Optional(std::string_view key, std::optional<T>& part, Walk walk) {
    if (lines_.PeekKey() != key) return;
    walk(part.emplace());
  }
  // As many lines of this key as stand in a row, each one item.
  template <class T, class Walk>
  void List(std::string_view key, Subject subject, std::vector<T>& items, Walk walk) {
    for (int k = 0; lines_.PeekKey() == key; ++k) {
      Line(key, {subject, k});
      walk(*this, items.emplace_back());
    }
  }

  Reader& Int(int& value, Range range = {}) {
    const std::optional<long long> v = line_->Number();
    if (!v) return *this;
    if (!range.name.empty() && (*v < range.low || *v > range.high))
      line_->Refuse(Kind::OutOfRange, {Str(*v), Str(range.low), Str(range.high)},
                    std::string(range.name) + " " + std::to_string(*v) + " outside " +
                        std::to_string(range.low) + ".." + std::to_string(range.high));
    value = static_cast<int>(*v);
    return *this;
  }
  template <std::size_t N>
  Reader& Ints(std::array<int, N>& values, Range range = {}) {
    for (int& v : values) Int(v, range);
    return *this;
  }
  Reader& Flag(bool& value) {
    const std::optional<long long> v = line_->Number();
    if (!v) return *this;
    if (*v != 0 && *v != 1)
      line_->Refuse(Kind::NotAFlag, {std::string(line_->key()), Str(*v)},
                    std::string(line_->key()) + " holds " + std::to_string(*v) + ", not 0 or 1");
    value = *v == 1;
    return *this;
  }
  template <std::size_t N>
  Reader& Flags(std::array<bool, N>& values) {
    for (bool& v : values) Flag(v);
    return *this;
  }
  Reader& LordColour(Rgb& colour) {
    const std::optional<long long> v = line_->Number();
    if (!v) return *this;
    for (LordId lord = 0; lord <= 3; ++lord)
      if (static_cast<long long>(LordColor(lord).value) == *v) {
        colour = LordColor(lord);
        return *this;
      }
    line_->Refuse(Kind::NotALordColour, {Str(*v)},
                  "colour " + std::to_string(*v) + " is no lord's");
  }
  // `checkedAs` names the face in a refusal when it is checked here; the
  // persons' faces are checked with the rest of the world.
  void Face(FaceRecipe& face, std::string_view checkedAs = {}) {
    const std::optional<std::string_view> words = line_->Rest();
    if (!words) return;
    face = line_->ParseFace(*words);
    if (checkedAs.empty()) return;
    if (std::string why = CheckFaceRecipe(face); !why.empty())
      line_->Refuse(Kind::BadFace, {}, std::string(checkedAs) + why);
  }
  // False on a line cut short, which is refused when it is finished.
  bool Text(std::string& text, const TextRule& rule = {}) {
    const std::optional<std::string_view> rest = line_->Rest();
    if (!rest) return false;
    text = line_->Unescape(*rest);
    CheckText(text, rule);
    return true;
  }
  // A tooltip as versions 1 and 2 kept it, its text: the province's name,
  // "：", then the soldiers it shows, 0..100 in plain decimal.
  void OldTooltip(ProvinceId province, int& shown) {
    std::string text;
    if (!Text(text)) return;
    const std::string head = ProvinceTooltip(province, WorldState::kNoneShown);
    const std::string_view digits =
        std::string_view(text).substr(std::min(head.size(), text.size()));
    int soldiers = -1;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), soldiers);
    if (text.compare(0, head.size(), head) != 0 || digits.empty() || error != std::errc() ||
        end != digits.data() + digits.size() || soldiers < 0 || soldiers > 100 ||
        std::to_string(soldiers) != digits)
      throw Refused{line_->number(),
                    "province " + std::to_string(province) + ": tooltip \"" + text +
                        "\" is not \"" + head + "\" and the soldiers",
                    {Kind::BrokenRule, {}}};
    shown = soldiers;
  }
  // Refuses, on the current line, a text that breaks its rule.
  void CheckText(const std::string& text, const TextRule& rule) {
    if (text.size() > rule.longest) line_->Refuse(Kind::TextTooLong, {}, std::string(rule.tooLong));
    // A line break would split a line of the chronicle or roster file.
    if (rule.forTheFiles && text.find_first_of("\r\n") != std::string::npos)
      line_->Refuse(Kind::LineBreakInText, {}, "a line break inside a text of the files");
    if (rule.forTheFiles && checks_.fileText)
      if (std::string why = checks_.fileText(text); !why.empty())
        line_->Refuse(Kind::NotForTheFiles, {why}, why);
    if (rule.check)
      if (std::string why = rule.check(text); !why.empty())
        line_->Refuse(Kind::NamesNoProvince, {}, why);
  }
  // A chronicle line or caption: its words, then what was said, when the
  // file tells it (version 2); else the words as a literal.
  void Said(Phrase& phrase, const TextRule& rule = {}) {
    std::string text;
    if (!Text(text, rule)) return;
    phrase = Literal(std::move(text));
    if (version_ < 2 || lines_.PeekKey() != "said") return;
    Line("said");
    const std::optional<long long> count = line_->Number();
    std::string name;
    if (!count || !Text(name)) return;
    phrase.id = PhraseByName(name);
    if (phrase.id == PhraseId::Count || phrase.id == PhraseId::Literal)
      line_->Refuse(Kind::UnknownPhrase, {Shown(name)},
                    "no phrase is called \"" + Shown(name) + "\"");
    if (*count < 0 || *count > 9)
      line_->Refuse(Kind::PhraseArgumentCount, {std::to_string(*count)},
                    "a phrase has 0 to 9 arguments, not " + std::to_string(*count));
    phrase.args.assign(static_cast<std::size_t>(*count), PhraseArg{});
    for (PhraseArg& arg : phrase.args) ReadArg(arg, rule);
    // The phrase, not the words above it, is what the game keeps and writes
    // as the words next time: it keeps their rule too (a caption's length,
    // one line in the files), else the next save would be refused.
    CheckText(InJapanese(phrase), rule);
  }
  // The game's record, when its lines stand here: whole, of the player's
  // lord, and no decision after the turn the game was saved at.
  void Record(std::string_view key, GameRecord& record) {
    RecordLineReader reader(record);
    bool any = false;
    int damagedLine = 0;
    std::string damaged;
    while (lines_.PeekKey() == key) {
      Line(key);
      const std::optional<std::string_view> rest = line_->Rest();
      if (!rest) continue;
      any = true;
      if (!damaged.empty()) continue;
      if (std::string why = reader.Read(*rest, line_->number()); !why.empty()) {
        damagedLine = line_->number();
        damaged = std::move(why);
      }
    }
    if (!any) return;
    if (damaged.empty()) {
      if (std::string why = reader.Finish(); !why.empty()) {
        damagedLine = line_->number();
        damaged = std::move(why);
      } else if (record.lord != saved_.world.playerLord) {
        damagedLine = line_->number();
        damaged = "the record is of lord " + std::to_string(record.lord) + ", the game of lord " +
                  std::to_string(saved_.world.playerLord);
      } else if (const long long turn = TurnsBegun(saved_.world);
                 !record.decisions.empty() && record.decisions.back().turn > turn) {
        damagedLine = record.decisions.back().line;
        damaged = "a decision at turn " + std::to_string(record.decisions.back().turn) +
                  ", after the saved turn " + std::to_string(turn);
      }
    }
    // The world is whole without its record: the game goes on, and only
    // its replay from the first turn is lost (the player is told).
    if (!damaged.empty()) {
      record = GameRecord{};
      saved_.recordDamagedLine = damagedLine;
      saved_.recordDamaged = std::move(damaged);
    }
  }
  // The random source's state, which the game's own generator must take.
  void Draws(std::string& state) {
    if (!Text(state)) return;
    if (state.empty()) line_->Refuse(Kind::DrawsMissing, {}, "the game's draws were not saved");
    if (checks_.randomState)
      if (std::string why = checks_.randomState(state); !why.empty())
        line_->Refuse(Kind::DrawsRefused, {}, why);
  }

 private:
  void ReadHeader() {
    if (lines_.AtEnd()) throw Refused{1, "the file is empty", {Kind::Empty, {}}};
    FileLine header = lines_.Next(kSaveFormat);
    if (header.key() != kSaveFormat)
      header.Refuse(Kind::NotASave, {}, "this is not a saved game of Tarnel");
    const std::optional<long long> version = header.Number();
    header.Finish();
    if (*version < kOldestSaveVersion || *version > kSaveVersion)
      header.Refuse(Kind::OtherVersion, {Str(*version)},
                    "saved in version " + std::to_string(*version) + "; this game reads " +
                        ReadableVersions());
    version_ = static_cast<int>(*version);
  }
  static std::string ReadableVersions() {
    if (kOldestSaveVersion == kSaveVersion) return "version " + std::to_string(kSaveVersion);
    return "versions " + std::to_string(kOldestSaveVersion) + " to " + std::to_string(kSaveVersion);
  }

  void ReadArg(PhraseArg& arg, const TextRule& rule) {
    Line("arg");
    const std::optional<std::string_view> rest = line_->Rest();
    if (!rest) return;
    const std::size_t kind =
        rest->empty() ? std::string_view::npos : std::string_view(kArgKinds).find((*rest)[0]);
    if (kind == std::string_view::npos || (rest->size() > 1 && (*rest)[1] != ' '))
      line_->Refuse(Kind::BadPhraseArgument, {}, "an argument's kind is one of n, p, d, s, t");
    arg.kind = static_cast<PhraseArg::Kind>(kind);
    const std::string_view value = rest->size() > 2 ? rest->substr(2) : std::string_view();
    if (TakesNumber(arg.kind)) {
      arg.number = static_cast<int>(line_->ParseNumber(value));
      if (arg.kind == PhraseArg::Kind::Season && (arg.number < 1 || arg.number > 4))
        line_->Refuse(Kind::BadPhraseArgument, {},
                      "season " + std::to_string(arg.number) + " outside 1..4");
      return;
    }
    arg.text = line_->Unescape(value);
    if (rule.forTheFiles && checks_.fileText)
      if (std::string why = checks_.fileText(arg.text); !why.empty())
        line_->Refuse(Kind::NotForTheFiles, {why}, why);
  }

  int LineOf(std::string_view key) const {
    const auto found = keyLines_.find(key);
    return found != keyLines_.end() ? found->second : 0;
  }
  [[noreturn]] void Refuse(const BrokenInvariant& broken) const {
    const auto found = blamed_.find({broken.subject, broken.index});
    throw Refused{found != blamed_.end() ? found->second : 0, broken.what, {Kind::BrokenRule, {}}};
  }

  // The rules every turn start keeps, and the hand-over that began the turn.
  void CheckRules() const {
    const WorldState& w = saved_.world;
    if (BrokenInvariant broken = CheckWorld(w)) Refuse(broken);
    if (BrokenInvariant broken = CheckHistory(w)) Refuse(broken);
    if (BrokenInvariant broken = CheckTurnStart(w)) Refuse(broken);
    const bool playersTurn = w.currentLord == w.playerLord;
    std::array<bool, kCommandCount> expected{};
    if (playersTurn) expected = CommandButtonsFor(w.province(w.currentProvince).gold);
    if (saved_.buttons != expected)
      throw Refused{LineOf("buttons"),
                    playersTurn ? "the buttons do not match the player's turn"
                                : "buttons are enabled on the computer's turn",
                    {Kind::ButtonsWrong, {}}};
    if (saved_.computerTimer == playersTurn)
      throw Refused{LineOf("timer"),
                    playersTurn ? "the computer's timer runs on the player's turn"
                                : "the computer's timer is off on its turn",
                    {Kind::TimerWrong, {}}};
    if (saved_.panel) CheckPanel(*saved_.panel);
  }

  void CheckPanel(const ShownPanel& panel) const {
    if (std::string why = CheckFaceRecipe(panel.lordFace); !why.empty())
      throw Refused{LineOf("panel"), "the panel's " + why, {Kind::BadFace, {}}};
    bool known = false;
    for (ProvinceId p = 1; p <= kProvinces; ++p)
      known = known || ProvinceName(p) == panel.provinceName;
    if (!known)
      throw Refused{
          LineOf("panelProvince"), "the panel names no province", {Kind::NamesNoProvince, {}}};
  }

  Lines lines_;
  const SaveChecks& checks_;
  int version_ = kSaveVersion;
  SavedGame saved_;
  std::optional<FileLine> line_;  // the line being read
  std::map<std::string_view, int> keyLines_;  // where each key was last read
  std::map<std::pair<Subject, int>, int> blamed_;  // the line of each part of the world
};

}  // namespace

std::string WriteSavedGame(const SavedGame& saved, DecisionLinesKept* kept) {
  const WorldState& world = saved.world;
  std::size_t chronicleBytes = 0;
  for (const Phrase& line : world.chronicle) chronicleBytes += 96 + 24 * line.args.size();
  Writer w(
      kSaveVersion,
      12 * 1024 + chronicleBytes + 48 * world.history.size() + 32 * saved.record.decisions.size(),
      kept);
  w.Line(kSaveFormat).Int(kSaveVersion);
  SavedGameLines(w, saved);
  return w.Finish();
}

SaveReadResult ReadSavedGame(std::string_view text, const SaveChecks& checks) {
  SaveReadResult result;
  try {
    result.game = Reader(text, checks).Read();
  } catch (const Refused& refused) {
    result.line = refused.line;
    result.reason = refused.reason;
    result.problem = refused.problem;
  }
  return result;
}

Phrase DescribeSavedGame(const SavedGame& saved) {
  const WorldState& w = saved.world;
  if (w.playerLord == kDemoPlayer)
    return Say(PhraseId::SaveSummaryDemo, {NumberArg(w.year), SeasonArg(w.season)});
  return Say(PhraseId::SaveSummary,
             {NumberArg(w.year), SeasonArg(w.season), NameArg(w.person(w.playerLord).name)});
}

}  // namespace tarnel
