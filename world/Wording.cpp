/*
 * Turns a Phrase into Japanese text: each argument becomes a string (numbers in decimal, seasons
 * as their season character, anything else as its own text), and the strings then fill the
 * phrase's template. One shared JapaneseWording is built on first use.
 */
#include "world/Wording.h"

#include "world/Text.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

std::string JapaneseArg(const PhraseArg& arg) {
  switch (arg.kind) {
    case PhraseArg::Kind::Number: return std::to_string(arg.number);
    case PhraseArg::Kind::Season: return SeasonChar(arg.number);
    default: return arg.text;
  }
}

}  // namespace

std::string JapaneseWording::Say(const Phrase& phrase) const {
  std::vector<std::string> args;
  args.reserve(phrase.args.size());
  // Arguments keep their order, so template slot k receives argument k.
  for (const PhraseArg& arg : phrase.args) args.push_back(JapaneseArg(arg));
  // The chooser's caption gives the name a field of three characters.
  if (phrase.id == PhraseId::ChooserCaption && !args.empty())
    args[0] = text::Left(args[0] + "\u3000\u3000", 3);
  return FillTemplate(PhraseTemplate(phrase.id), args);
}

const Wording& TheJapaneseWording() {
  static const JapaneseWording wording;
  return wording;
}

}  // namespace tarnel
