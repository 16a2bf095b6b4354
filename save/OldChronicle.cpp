#include "save/OldChronicle.h"

#include <array>
#include <optional>
#include <vector>

#include "world/Wording.h"

namespace tarnel {

namespace {

using ArgKind = PhraseArg::Kind;

// The phrases the rules write into the chronicle (and the battle captions,
// which version 1 kept as words too), with the kind of each
// argument. More specific wordings come first: "%1 死す" would also take
// "周瑜(孫権 配下) 死す" whole as a name.
struct ChronicleForm {
  PhraseId id;
  std::vector<ArgKind> args;
};

const std::array<ChronicleForm, 14>& ChronicleForms() {
  static const std::array<ChronicleForm, 14> forms{{
      {PhraseId::YearLine, {ArgKind::Number}},
      {PhraseId::DefenderSlain, {ArgKind::Name, ArgKind::Name, ArgKind::Name, ArgKind::Name}},
      {PhraseId::Conquered, {ArgKind::Name, ArgKind::Name, ArgKind::Province}},
      {PhraseId::ArmyOf, {ArgKind::Name, ArgKind::Name}},  // a battle caption
      {PhraseId::JoinedChild, {ArgKind::Name, ArgKind::Name, ArgKind::Name}},
      {PhraseId::JoinedStranger, {ArgKind::Name, ArgKind::Name}},
      {PhraseId::OfficerDied, {ArgKind::Name, ArgKind::Name}},
      {PhraseId::HeirChild, {ArgKind::Name, ArgKind::Name}},
      {PhraseId::Born, {ArgKind::Name, ArgKind::Name}},
      {PhraseId::HeirOfficer, {ArgKind::Name}},
      {PhraseId::Surrendered, {ArgKind::Name}},
      {PhraseId::FactionFell, {ArgKind::Number, ArgKind::Name}},
      {PhraseId::NoHeir, {}},
      {PhraseId::LordDied, {ArgKind::Name}},
  }};
  return forms;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `text` can stand for an argument of `kind`: a number's digits, or
// a name that holds none of the wordings' own marks (spaces, brackets).
bool Fits(const std::string& text, ArgKind kind) {
  if (text.empty()) return false;
  if (kind == ArgKind::Number) {
    if (text.size() > 9) return false;
    for (char c : text)
      if (!IsDigit(c)) return false;
    return true;
  }
  return text.find_first_of(" ()*\r\n") == std::string::npos &&
         text.find("\u3000") == std::string::npos;
}

// Matches `line` from `at` against the template from `from`, filling the
// arguments' texts; tries every split where an argument could end.
bool Match(const std::string& pattern, std::size_t from, const std::string& line, std::size_t at,
           const std::vector<ArgKind>& kinds, std::vector<std::string>& texts) {
  if (from == pattern.size()) return at == line.size();
  const bool placeholder = pattern[from] == '%' && from + 1 < pattern.size() &&
                           pattern[from + 1] >= '1' && pattern[from + 1] <= '9';
  if (!placeholder) {
    return at < line.size() && line[at] == pattern[from] &&
           Match(pattern, from + 1, line, at + 1, kinds, texts);
  }
  const std::size_t index = std::size_t(pattern[from + 1] - '1');
  if (index >= kinds.size()) return false;
  if (kinds[index] == ArgKind::Number) {
    // A number is all the digits there are ("215曹操" is 215 and 曹操).
    std::size_t end = at;
    while (end < line.size() && IsDigit(line[end])) ++end;
    texts[index] = line.substr(at, end - at);
    return Fits(texts[index], ArgKind::Number) && Match(pattern, from + 2, line, end, kinds, texts);
  }
  for (std::size_t end = at + 1; end <= line.size(); ++end) {
    // Only whole UTF-8 characters: the next byte starts one.
    if (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) continue;
    std::string text = line.substr(at, end - at);
    if (!Fits(text, kinds[index])) continue;
    texts[index] = std::move(text);
    if (Match(pattern, from + 2, line, end, kinds, texts)) return true;
  }
  return false;
}

std::optional<Phrase> PhraseOfForm(const ChronicleForm& form, const std::string& line) {
  std::vector<std::string> texts(form.args.size());
  if (!Match(PhraseTemplate(form.id), 0, line, 0, form.args, texts)) return std::nullopt;
  Phrase phrase{form.id, {}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (form.args[i] == ArgKind::Number)
      phrase.args.push_back(NumberArg(std::stoi(texts[i])));
    else
      phrase.args.push_back({form.args[i], texts[i], 0});
  }
  return phrase;
}

}  // namespace

Phrase PhraseOfOldChronicleLine(const std::string& line) {
  for (const ChronicleForm& form : ChronicleForms()) {
    const std::optional<Phrase> phrase = PhraseOfForm(form, line);
    // Read back only when it says the very same words ("0210" is no year).
    if (phrase && InJapanese(*phrase) == line) return *phrase;
  }
  return Literal(line);
}

}  // namespace tarnel
