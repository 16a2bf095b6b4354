#include "save/SavedGame.h"

#include <charconv>
#include <map>
#include <system_error>
#include <vector>

#include "war/Battle.h"
#include "world/Invariants.h"
#include "world/Scenario.h"
#include "world/Wording.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

// ---- writing ----------------------------------------------------------------

class Writer {
 public:
  explicit Writer(std::size_t expected) { out_.reserve(expected); }

  Writer& Key(std::string_view key) {
    out_ += key;
    return *this;
  }
  Writer& Num(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_ += ' ';
    out_.append(buffer, result.ptr);
    return *this;
  }
  Writer& Flag(bool value) { return Num(value ? 1 : 0); }
  Writer& Face(const FaceRecipe& f) {
    switch (f.kind) {
      case FaceRecipe::Kind::Blank: out_ += " blank"; return *this;
      case FaceRecipe::Kind::Roster: out_ += " roster"; return Num(f.rosterSlot);
      case FaceRecipe::Kind::Composed:
        out_ += " face";
        return Num(f.base).Num(f.upper).Num(f.lower);
    }
    return *this;
  }
  // A text stands last on its line; an empty one leaves the line at its key.
  void Text(std::string_view text) {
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
    End();
  }
  void End() { out_ += '\n'; }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// A phrase as the lines after what it belongs to: its name and how many
// arguments, then each argument's kind and value. A literal needs none.
constexpr char kArgKinds[] = "npdst";  // name, province, number, season, text

void WritePhrase(Writer& w, const Phrase& phrase) {
  w.Key("said").Num(static_cast<long long>(phrase.args.size())).Text(PhraseName(phrase.id));
  for (const PhraseArg& arg : phrase.args) {
    w.Key("arg");
    const char kind = kArgKinds[static_cast<int>(arg.kind)];
    if (arg.kind == PhraseArg::Kind::Number || arg.kind == PhraseArg::Kind::Season)
      w.Key(std::string(" ") + kind).Num(arg.number).End();
    else
      w.Key(std::string(" ") + kind).Text(arg.text);
  }
}

// A chronicle line or caption: its Japanese words, which a reader of
// version 1 knows, and what was said unless it was a literal.
void WriteSaid(Writer& w, const Phrase& phrase) {
  if (phrase.id != PhraseId::Literal) WritePhrase(w, phrase);
}

void WriteTurn(Writer& w, const SavedGame& s) {
  const WorldState& world = s.world;
  w.Key(kSaveFormat).Num(kSaveVersion).End();
  w.Key("calendar").Num(world.year).Num(world.season).End();
  w.Key("player").Num(world.playerLord).End();
  w.Key("turn").Num(world.currentProvince).Num(world.currentLord).End();
  w.Key("target").Num(world.targetProvince).End();
  w.Key("acting").Num(world.actingPerson).End();
  w.Key("defending").Num(world.defendingPerson).End();
  w.Key("battleScale").Num(world.battleScale).End();
  w.Key("buttons");
  for (bool enabled : s.buttons) w.Flag(enabled);
  w.End();
  w.Key("timer").Flag(s.computerTimer).End();
  w.Key("chronicleShown").Flag(s.chronicleVisible).End();
  w.Key("random").Text(s.random);
}

void WriteProvinces(Writer& w, const WorldState& world) {
  for (ProvinceId i = 1; i <= kProvinces; ++i) {
    const Province& p = world.province(i);
    w.Key("province").Num(i).Num(p.owner).Num(p.farmland).Num(p.town).Num(p.food).Num(p.gold);
    w.Num(p.soldiers).Num(p.training).Num(p.armament).Num(p.hasMoved).End();
  }
  for (ProvinceId i = 1; i <= kProvinces; ++i)
    w.Key("tooltip").Num(i).Text(world.tooltips[static_cast<std::size_t>(i)]);
}

void WritePersons(Writer& w, const WorldState& world) {
  for (PersonId s = 0; s < kPersonSlots; ++s) {
    const Person& p = world.person(s);
    w.Key("person").Num(s).Num(p.birthYear).Num(p.war).Num(p.politics).Num(p.hasActed);
    w.Face(p.face).End();
    w.Key("name").Num(s).Text(p.name);
    w.Key("parent").Num(s).Text(p.parentName);
  }
}

void WritePanel(Writer& w, const ShownPanel& panel) {
  w.Key("panel");
  for (int v : panel.values) w.Num(v);
  w.Face(panel.lordFace).End();
  w.Key("panelProvince").Text(panel.provinceName);
  w.Key("panelLord").Text(panel.lordName);
}

void WriteBattle(Writer& w, const ShownBattle& battle) {
  for (std::size_t side = 0; side < 2; ++side) {
    w.Key("battle").Num(static_cast<long long>(side)).Num(battle.captionColors[side].value);
    w.Num(battle.barColors[side].value).Num(battle.bars[side]).Face(battle.faces[side]).End();
    w.Key("battleCaption")
        .Num(static_cast<long long>(side))
        .Text(InJapanese(battle.captions[side]));
    WriteSaid(w, battle.captions[side]);
  }
  w.Key("battleProvince").Text(battle.province);
}

void WriteHistory(Writer& w, const WorldState& world) {
  for (const SeasonRecord& r : world.history) {
    w.Key("season").Num(r.year).Num(r.season);
    for (int n : r.provinces) w.Num(n);
    for (int n : r.soldiers) w.Num(n);
    w.End();
  }
}

// ---- reading ----------------------------------------------------------------

struct Refused {
  int line;
  std::string reason;
};

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if ((lead >> 5) == 0x6)
      n = 2, code = lead & 0x1F;
    else if ((lead >> 4) == 0xE)
      n = 3, code = lead & 0x0F;
    else if ((lead >> 3) == 0x1E)
      n = 4, code = lead & 0x07;
    else
      return false;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 0x2) return false;
      code = (code << 6) | (c & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// One line of the file, split into its key and its words.
class Line {
 public:
  Line(int number, std::string_view text) : number_(number), text_(text) {}
  int number() const { return number_; }
  [[noreturn]] void Refuse(const std::string& reason) const { throw Refused{number_, reason}; }

  std::string_view key() const { return text_.substr(0, text_.find(' ')); }
  bool HasValues() const { return text_.size() != key().size(); }
  void Expect(std::string_view key) const {
    if (this->key() != key)
      Refuse("expected \"" + std::string(key) + "\", found \"" + Shown(this->key()) + "\"");
  }

  // The numbers after the key, exactly `count` of them (and what follows,
  // when `rest` is given).
  std::vector<long long> Numbers(std::size_t count, std::string_view* rest = nullptr) const {
    std::vector<long long> values;
    std::size_t at = key().size();
    while (values.size() < count) {
      if (at >= text_.size() || text_[at] != ' ')
        Refuse(std::string(key()) + " has " + std::to_string(values.size()) + " numbers, not " +
               std::to_string(count));
      ++at;
      const std::size_t end = std::min(text_.find(' ', at), text_.size());
      values.push_back(Number(text_.substr(at, end - at)));
      at = end;
    }
    if (rest) {
      *rest = at < text_.size() ? text_.substr(at + 1) : std::string_view();
      if (at < text_.size() && text_[at] != ' ') Refuse("a number runs into what follows");
    } else if (at != text_.size()) {
      Refuse(std::string(key()) + " has more than " + std::to_string(count) + " numbers");
    }
    return values;
  }
  long long One() const { return Numbers(1)[0]; }
  int Index(long long expected) const {
    std::string_view rest;
    const long long index = Numbers(1, &rest)[0];
    if (index != expected)
      Refuse(std::string(key()) + " " + std::to_string(index) + " where " +
             std::to_string(expected) + " was due");
    return static_cast<int>(index);
  }
  bool Flag(long long value) const {
    if (value != 0 && value != 1)
      Refuse(std::string(key()) + " holds " + std::to_string(value) + ", not 0 or 1");
    return value == 1;
  }

  // The text that ends the line, after `words` numbers (the key not counted).
  std::string Text(std::size_t words) const {
    std::string_view rest;
    Numbers(words, &rest);
    return Unescape(rest);
  }

  FaceRecipe Face(std::string_view words) const {
    const auto parts = Split(words);
    auto number = [&](std::size_t i) { return static_cast<int>(Number(parts[i])); };
    if (parts.size() == 1 && parts[0] == "blank") return {};
    if (parts.size() == 2 && parts[0] == "roster") return FaceRecipe::Roster(number(1));
    if (parts.size() == 4 && parts[0] == "face")
      return FaceRecipe::Composed(number(1), number(2), number(3));
    Refuse("the face \"" + Shown(words) + "\" is not blank, roster N or face B U L");
  }

 private:
  static std::string Shown(std::string_view s) {
    std::string out(s.substr(0, 40));
    return IsValidUtf8(out) ? out : "(unreadable bytes)";
  }
  static std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= s.size()) {
      const std::size_t end = std::min(s.find(' ', at), s.size());
      parts.push_back(s.substr(at, end - at));
      at = end + 1;
    }
    return parts;
  }
  long long Number(std::string_view word) const {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end || value < INT32_MIN ||
        value > INT32_MAX)
      Refuse("\"" + Shown(word) + "\" is not a number");
    return value;
  }
  std::string Unescape(std::string_view s) const {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        Refuse("a control character in a text");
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
        Refuse("a backslash not followed by \\, r or n");
    }
    if (!IsValidUtf8(out)) Refuse("a text that is not UTF-8");
    return out;
  }

  int number_;
  std::string_view text_;
};

// The file's lines, each ended by a line feed.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  Line Next(std::string_view expectedKey) {
    if (at_ >= text_.size())
      throw Refused{number_ + 1,
                    "the file ends before \"" + std::string(expectedKey) + "\"; it is cut short"};
    const std::size_t end = text_.find('\n', at_);
    ++number_;
    if (end == std::string_view::npos) throw Refused{number_, "the last line is cut short"};
    Line line(number_, text_.substr(at_, end - at_));
    at_ = end + 1;
    return line;
  }
  // The next line's key, without taking it ("" at the end of the file).
  std::string_view PeekKey() const {
    if (at_ >= text_.size()) return {};
    const std::string_view rest = text_.substr(at_);
    return rest.substr(0, std::min(rest.find(' '), rest.find('\n')));
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  int number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

using Subject = BrokenInvariant::Subject;

// A full province's soldiers, in the thousandths of a battle.
const int kWidestBar = BarWidth(100 * 1000);

// Where each part of the world was read, to name the line of a broken rule.
struct LineMap {
  std::map<Subject, int> keys;
  std::array<int, kProvinces + 1> provinces{};
  std::array<int, kProvinces + 1> tooltips{};
  std::array<int, kPersonSlots> persons{};
  std::array<int, kPersonSlots> names{};
  std::vector<int> history;
  int buttons = 0, timer = 0, panel = 0;

  int Of(const BrokenInvariant& b) const {
    const auto i = static_cast<std::size_t>(b.index);
    switch (b.subject) {
      case Subject::Province: return i < provinces.size() ? provinces[i] : 0;
      case Subject::Tooltip: return i < tooltips.size() ? tooltips[i] : 0;
      case Subject::Person: return i < persons.size() ? persons[i] : 0;
      case Subject::Name: return i < names.size() ? names[i] : 0;
      case Subject::History: return i < history.size() ? history[i] : 0;
      default: {
        const auto found = keys.find(b.subject);
        return found != keys.end() ? found->second : 0;
      }
    }
  }
};

class Reader {
 public:
  Reader(std::string_view text, const SaveChecks& checks) : lines_(text), checks_(checks) {}

  SavedGame Read() {
    ReadHeader();
    ReadTurn();
    ReadProvinces();
    ReadPersons();
    ReadPanel();
    ReadBattle();
    ReadHistory();
    ReadChronicle();
    const Line end = lines_.Next("end");
    end.Expect("end");
    if (end.HasValues()) end.Refuse("\"end\" has values");
    if (!lines_.AtEnd()) throw Refused{lines_.number() + 1, "something follows the end line"};
    CheckRules();
    return std::move(saved_);
  }

 private:
  void ReadHeader() {
    if (lines_.AtEnd()) throw Refused{1, "the file is empty"};
    const Line header = lines_.Next(kSaveFormat);
    if (header.key() != kSaveFormat) header.Refuse("this is not a saved game of Tarnel");
    const long long version = header.One();
    if (version < kOldestSaveVersion || version > kSaveVersion)
      header.Refuse("saved in version " + std::to_string(version) + "; this game reads versions " +
                    std::to_string(kOldestSaveVersion) + " to " + std::to_string(kSaveVersion));
  }

  Line Take(std::string_view key, Subject subject = Subject::World) {
    Line line = lines_.Next(key);
    line.Expect(key);
    if (subject != Subject::World) map_.keys[subject] = line.number();
    return line;
  }

  void ReadTurn() {
    WorldState& w = saved_.world;
    const auto calendar = Take("calendar", Subject::Calendar).Numbers(2);
    w.year = static_cast<int>(calendar[0]);
    w.season = static_cast<int>(calendar[1]);
    w.playerLord = static_cast<int>(Take("player", Subject::Player).One());
    const auto turn = Take("turn", Subject::Turn).Numbers(2);
    w.currentProvince = static_cast<int>(turn[0]);
    w.currentLord = static_cast<int>(turn[1]);
    w.targetProvince = static_cast<int>(Take("target", Subject::Target).One());
    w.actingPerson = static_cast<int>(Take("acting", Subject::Acting).One());
    w.defendingPerson = static_cast<int>(Take("defending", Subject::Defending).One());
    w.battleScale = static_cast<int>(Take("battleScale", Subject::BattleScale).One());
    const Line buttons = Take("buttons");
    map_.buttons = buttons.number();
    const auto flags = buttons.Numbers(8);
    for (std::size_t k = 0; k < 8; ++k) saved_.buttons[k] = buttons.Flag(flags[k]);
    const Line timer = Take("timer");
    map_.timer = timer.number();
    saved_.computerTimer = timer.Flag(timer.One());
    const Line shown = Take("chronicleShown");
    saved_.chronicleVisible = shown.Flag(shown.One());
    const Line random = Take("random");
    saved_.random = random.Text(0);
    if (saved_.random.empty()) random.Refuse("the game's draws were not saved");
    if (checks_.randomState)
      if (std::string why = checks_.randomState(saved_.random); !why.empty()) random.Refuse(why);
  }

  void ReadProvinces() {
    WorldState& w = saved_.world;
    LoadOpeningMap(w);  // the neighbours never change; every value is read below
    for (ProvinceId i = 1; i <= kProvinces; ++i) {
      const Line line = Take("province");
      line.Index(i);
      map_.provinces[static_cast<std::size_t>(i)] = line.number();
      const auto v = line.Numbers(10);
      Province& p = w.province(i);
      int* fields[] = {&p.owner,    &p.farmland, &p.town,     &p.food,    &p.gold,
                       &p.soldiers, &p.training, &p.armament, &p.hasMoved};
      for (std::size_t k = 0; k < 9; ++k) *fields[k] = static_cast<int>(v[k + 1]);
    }
    for (ProvinceId i = 1; i <= kProvinces; ++i) {
      const Line line = Take("tooltip");
      line.Index(i);
      map_.tooltips[static_cast<std::size_t>(i)] = line.number();
      w.tooltips[static_cast<std::size_t>(i)] = line.Text(1);
    }
  }

  void ReadPersons() {
    for (PersonId s = 0; s < kPersonSlots; ++s) {
      Person& p = saved_.world.person(s);
      const Line person = Take("person");
      person.Index(s);
      map_.persons[static_cast<std::size_t>(s)] = person.number();
      std::string_view face;
      const auto v = person.Numbers(5, &face);
      p.birthYear = static_cast<int>(v[1]);
      p.war = static_cast<int>(v[2]);
      p.politics = static_cast<int>(v[3]);
      p.hasActed = static_cast<int>(v[4]);
      p.face = person.Face(face);
      const Line name = Take("name");
      name.Index(s);
      map_.names[static_cast<std::size_t>(s)] = name.number();
      p.name = name.Text(1);
      FitsTheFiles(name, p.name);
      const Line parent = Take("parent");
      parent.Index(s);
      p.parentName = parent.Text(1);
      FitsTheFiles(parent, p.parentName);
    }
  }

  void ReadPanel() {
    if (lines_.PeekKey() != "panel") return;
    const Line line = Take("panel");
    map_.panel = line.number();
    std::string_view face;
    const auto v = line.Numbers(7, &face);
    ShownPanel panel;
    for (std::size_t k = 0; k < 7; ++k) {
      if (v[k] < 0 || v[k] > 200)
        line.Refuse("panel value " + std::to_string(v[k]) + " outside 0..200");
      panel.values[k] = static_cast<int>(v[k]);
    }
    panel.lordFace = line.Face(face);
    panel.provinceName = ShortText(Take("panelProvince"));
    panel.lordName = ShortText(Take("panelLord"));
    saved_.panel = std::move(panel);
  }

  std::string ShortText(const Line& line) const {
    std::string text = line.Text(0);
    if (text.size() > 12) line.Refuse("the text is longer than a name");
    FitsTheFiles(line, text);
    return text;
  }

  void FitsTheFiles(const Line& line, const std::string& text) const {
    if (!checks_.fileText) return;
    if (std::string why = checks_.fileText(text); !why.empty()) line.Refuse(why);
  }

  // The battle panel's colours are the lords' (white for the neutral and an
  // empty panel); its bars are at most a full province's width.
  void ReadBattle() {
    if (lines_.PeekKey() != "battle") return;
    ShownBattle battle;
    for (std::size_t side = 0; side < 2; ++side) {
      const Line line = Take("battle");
      line.Index(static_cast<long long>(side));
      std::string_view face;
      const auto v = line.Numbers(4, &face);
      battle.captionColors[side] = LordColorOf(line, v[1]);
      battle.barColors[side] = LordColorOf(line, v[2]);
      if (v[3] < 0 || v[3] > kWidestBar)
        line.Refuse("bar " + std::to_string(v[3]) + " outside 0.." + std::to_string(kWidestBar));
      battle.bars[side] = static_cast<int>(v[3]);
      battle.faces[side] = line.Face(face);
      if (std::string why = CheckFaceRecipe(battle.faces[side]); !why.empty())
        line.Refuse("the battle panel's " + why);
      const Line caption = Take("battleCaption");
      caption.Index(static_cast<long long>(side));
      std::string text = caption.Text(1);
      if (text.size() > 40) caption.Refuse("the caption is longer than an army's");
      FitsTheFiles(caption, text);
      battle.captions[side] = ReadSaid(Literal(std::move(text)));
    }
    const Line province = Take("battleProvince");
    battle.province = province.Text(0);
    bool known = battle.province.empty();
    for (ProvinceId p = 1; p <= kProvinces && !known; ++p) {
      const std::string& tip = kInitialTooltips[static_cast<std::size_t>(p)];
      known = tip.substr(0, tip.size() - std::string("：").size()) == battle.province;
    }
    if (!known) province.Refuse("the battle panel names no province");
    saved_.battle = std::move(battle);
  }

  [[noreturn]] static Rgb LordColorRefused(const Line& line, long long value) {
    line.Refuse("colour " + std::to_string(value) + " is no lord's");
  }
  static Rgb LordColorOf(const Line& line, long long value) {
    for (LordId lord = 0; lord <= 3; ++lord)
      if (static_cast<long long>(LordColor(lord).value) == value) return LordColor(lord);
    LordColorRefused(line, value);
  }

  void ReadHistory() {
    while (lines_.PeekKey() == "season") {
      const Line line = Take("season");
      map_.history.push_back(line.number());
      const auto v = line.Numbers(10);
      SeasonRecord r;
      r.year = static_cast<int>(v[0]);
      r.season = static_cast<int>(v[1]);
      for (std::size_t k = 0; k < 4; ++k) {
        r.provinces[k] = static_cast<int>(v[2 + k]);
        r.soldiers[k] = static_cast<int>(v[6 + k]);
      }
      saved_.world.history.push_back(r);
    }
  }

  void ReadChronicle() {
    while (lines_.PeekKey() == "chronicle") {
      const Line line = Take("chronicle");
      std::string text = line.Text(0);
      FitsTheFiles(line, text);
      saved_.world.chronicle.push_back(ReadSaid(Literal(std::move(text))));
    }
  }

  // What was said, when the lines after a text tell it; else the text.
  Phrase ReadSaid(Phrase literal) {
    if (lines_.PeekKey() != "said") return literal;
    const Line said = Take("said");
    std::string_view rest;
    const long long count = said.Numbers(1, &rest)[0];
    Phrase phrase;
    phrase.id = PhraseByName(said.Text(1));
    if (phrase.id == PhraseId::Count || phrase.id == PhraseId::Literal)
      said.Refuse("no phrase is called \"" + said.Text(1) + "\"");
    if (count < 0 || count > 9)
      said.Refuse("a phrase has 0 to 9 arguments, not " + std::to_string(count));
    for (long long i = 0; i < count; ++i) phrase.args.push_back(ReadArg(Take("arg")));
    return phrase;
  }

  PhraseArg ReadArg(const Line& line) {
    const std::string value = line.Text(0);
    const std::string_view kinds(kArgKinds);
    const std::size_t kind = value.empty() ? std::string_view::npos : kinds.find(value[0]);
    if (kind == std::string_view::npos || (value.size() > 1 && value[1] != ' '))
      line.Refuse("an argument's kind is one of n, p, d, s, t");
    PhraseArg arg;
    arg.kind = static_cast<PhraseArg::Kind>(kind);
    const std::string rest = value.size() > 2 ? value.substr(2) : std::string();
    if (arg.kind == PhraseArg::Kind::Number || arg.kind == PhraseArg::Kind::Season) {
      long long number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() ||
          number < -1000000000 || number > 1000000000)
        line.Refuse("an argument's number is not a number: \"" + rest + "\"");
      if (arg.kind == PhraseArg::Kind::Season && (number < 1 || number > 4))
        line.Refuse("season " + std::to_string(number) + " outside 1..4");
      arg.number = static_cast<int>(number);
    } else {
      FitsTheFiles(line, rest);
      arg.text = rest;
    }
    return arg;
  }

  void Refuse(const BrokenInvariant& broken) const { throw Refused{map_.Of(broken), broken.what}; }

  // The rules every turn start keeps, and the hand-over that began the turn.
  void CheckRules() const {
    const WorldState& w = saved_.world;
    if (BrokenInvariant broken = CheckWorld(w)) Refuse(broken);
    if (BrokenInvariant broken = CheckHistory(w)) Refuse(broken);
    if (BrokenInvariant broken = CheckTurnStart(w)) Refuse(broken);
    const bool playersTurn = w.currentLord == w.playerLord;
    std::array<bool, 8> expected{};
    if (playersTurn) {
      const bool hasGold = w.province(w.currentProvince).gold >= 1;
      for (std::size_t k = 0; k < 8; ++k) expected[k] = hasGold || k == 6 || k == 7;
    }
    if (saved_.buttons != expected)
      throw Refused{map_.buttons, playersTurn ? "the buttons do not match the player's turn"
                                              : "buttons are enabled on the computer's turn"};
    if (saved_.computerTimer == playersTurn)
      throw Refused{map_.timer, playersTurn ? "the computer's timer runs on the player's turn"
                                            : "the computer's timer is off on its turn"};
    if (saved_.panel) CheckPanel(*saved_.panel);
  }

  void CheckPanel(const ShownPanel& panel) const {
    if (std::string why = CheckFaceRecipe(panel.lordFace); !why.empty())
      throw Refused{map_.panel, "the panel's " + why};
    bool known = false;
    for (ProvinceId p = 1; p <= kProvinces; ++p)
      known = known || ProvinceName(saved_.world, p) == panel.provinceName;
    if (!known) throw Refused{map_.panel + 1, "the panel names no province"};
  }

  Lines lines_;
  const SaveChecks& checks_;
  SavedGame saved_;
  LineMap map_;
};

}  // namespace

std::string WriteSavedGame(const SavedGame& saved) {
  const WorldState& world = saved.world;
  std::vector<std::string> chronicle;
  chronicle.reserve(world.chronicle.size());
  std::size_t chronicleBytes = 0;
  for (const Phrase& line : world.chronicle) {
    chronicle.push_back(InJapanese(line));
    chronicleBytes += chronicle.back().size() + 12;
  }
  Writer w(12 * 1024 + chronicleBytes + 48 * world.history.size());
  WriteTurn(w, saved);
  WriteProvinces(w, world);
  WritePersons(w, world);
  if (saved.panel) WritePanel(w, *saved.panel);
  if (saved.battle) WriteBattle(w, *saved.battle);
  WriteHistory(w, world);
  for (std::size_t i = 0; i < chronicle.size(); ++i) {
    w.Key("chronicle").Text(chronicle[i]);
    WriteSaid(w, world.chronicle[i]);
  }
  w.Key("end").End();
  return w.Take();
}

SaveReadResult ReadSavedGame(std::string_view text, const SaveChecks& checks) {
  SaveReadResult result;
  try {
    result.game = Reader(text, checks).Read();
  } catch (const Refused& refused) {
    result.line = refused.line;
    result.reason = refused.reason;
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
