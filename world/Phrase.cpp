/*
 * Holds the phrase table, pairing each PhraseId with a stable name and a template whose %1..%9
 * mark where arguments go. It offers lookups by id and by name, and FillTemplate substitutes the
 * arguments into a template. Ids index the table directly, which the compile-time order check
 * guarantees.
 */
#include "world/Phrase.h"

#include <array>

// Marks a template for Qt's lupdate (run with
// -tr-function-alias QT_TRANSLATE_NOOP+=TARNEL_PHRASE), so the other
// editions' translation file holds every phrase; to the rules it is the
// plain text.
#define TARNEL_PHRASE(context, text) text

namespace tarnel {

namespace {

// name is the key PhraseByName matches; pattern is the template PhraseTemplate returns.
struct PhraseRow {
  PhraseId id;
  const char* name;
  const char* pattern;
};

// One row per phrase, in PhraseId's order.
constexpr std::array<PhraseRow, static_cast<std::size_t>(PhraseId::Count)> kPhrases{{
    {PhraseId::Literal, "literal", "%1"},
    {PhraseId::YearLine, "yearLine", "*** %1 ***"},
    {PhraseId::JoinedStranger, "joinedStranger",
     TARNEL_PHRASE("Phrase", "%1 という者が %2 の配下に加わりました")},
    {PhraseId::JoinedChild, "joinedChild",
     TARNEL_PHRASE("Phrase", "%1(%2の子)が %3 の配下に加わりました")},
    {PhraseId::ChooserCaption, "chooserCaption", TARNEL_PHRASE("Phrase", "%1\r\n政%2 武%3")},
    {PhraseId::AskWhoActs, "askWhoActs", TARNEL_PHRASE("Phrase", "誰に実行させますか？")},
    {PhraseId::AskWhoAttacks, "askWhoAttacks", TARNEL_PHRASE("Phrase", "誰に攻め込ませますか？")},
    {PhraseId::AskWhoDefends, "askWhoDefends", TARNEL_PHRASE("Phrase", "誰に防戦せますか？")},
    {PhraseId::ArmyOf, "armyOf", TARNEL_PHRASE("Phrase", "%1(%2軍)")},
    {PhraseId::Invaded, "invaded", TARNEL_PHRASE("Phrase", "%1(%2軍)が%3 に攻め込みました")},
    {PhraseId::DefenderSlain, "defenderSlain",
     TARNEL_PHRASE("Phrase", "%1(%2軍) は敗れ、%3(%4軍) に斬られました")},
    {PhraseId::Conquered, "conquered", TARNEL_PHRASE("Phrase", "%1(%2軍) %3 を攻略する")},
    {PhraseId::NotNeighbour, "notNeighbour", TARNEL_PHRASE("Phrase", "隣接国 ではありません")},
    {PhraseId::TooFewSoldiers, "tooFewSoldiers", TARNEL_PHRASE("Phrase", "兵 が少なすぎます")},
    {PhraseId::TooLittleFood, "tooLittleFood", TARNEL_PHRASE("Phrase", "糧 が少なすぎます")},
    {PhraseId::ProvinceReport, "provinceReport",
     TARNEL_PHRASE("Phrase",
                   "%1 (%2領)\r\n"
                   "－・－・－・－・－・－・－・－・－・－・－・－\r\n"
                   " 産：%3 城：%4 糧：%5 金：%6\r\n"
                   " 兵：%7 錬：%8 備：%9")},
    {PhraseId::Surrendered, "surrendered",
     TARNEL_PHRASE("Phrase", "%1 は降伏しました。国は滅びました・・・")},
    {PhraseId::OfficerDied, "officerDied", TARNEL_PHRASE("Phrase", "%1(%2 配下) 死す")},
    {PhraseId::HeirChild, "heirChild", TARNEL_PHRASE("Phrase", "%1(%2 の子) が継ぎました")},
    {PhraseId::HeirOfficer, "heirOfficer", TARNEL_PHRASE("Phrase", "配下の %1 が継ぎました")},
    {PhraseId::NoHeir, "noHeir", TARNEL_PHRASE("Phrase", "後継者が誰もいません・・・")},
    {PhraseId::FactionFell, "factionFell", TARNEL_PHRASE("Phrase", "%1%2は滅亡した")},
    {PhraseId::LordDies, "lordDies", TARNEL_PHRASE("Phrase", "%1 死す・・・")},
    {PhraseId::LordDied, "lordDied", TARNEL_PHRASE("Phrase", "%1 死す")},
    {PhraseId::Born, "born", TARNEL_PHRASE("Phrase", "%1(%2の子) 生")},
    {PhraseId::ExportFailed, "exportFailed",
     TARNEL_PHRASE("Phrase", "ファイルを保存できませんでした。\r\n%1")},
    {PhraseId::SaveFailed, "saveFailed",
     TARNEL_PHRASE("Phrase", "ゲームの続きを保存できませんでした。\r\n%1")},
    {PhraseId::SavedWhere, "savedWhere", TARNEL_PHRASE("Phrase", "保存先：%1")},
    {PhraseId::ReplayNotKept, "replayNotKept",
     TARNEL_PHRASE("Phrase", "記録を保存できませんでした。\r\n%1")},
    {PhraseId::Unified, "unified", TARNEL_PHRASE("Phrase", "%1 は中国を統一しました")},
    {PhraseId::UnifiedDemo, "unifiedDemo",
     TARNEL_PHRASE("Phrase", "%1 は中国を統一しました。\r\n--デモモード終了--")},
    {PhraseId::Congratulations, "congratulations", TARNEL_PHRASE("Phrase", "おめでとうございます")},
    {PhraseId::PeaceAtLast, "peaceAtLast", TARNEL_PHRASE("Phrase", "ようやく平和が訪れました")},
    {PhraseId::Banzai, "banzai", TARNEL_PHRASE("Phrase", "%1 様、万歳！！！")},
    {PhraseId::GameOver, "gameOver", TARNEL_PHRASE("Phrase", "ゲームオーバー！")},
    {PhraseId::SaveSummary, "saveSummary", TARNEL_PHRASE("Phrase", "%1年 %2\u3000%3")},
    {PhraseId::SaveSummaryDemo, "saveSummaryDemo",
     TARNEL_PHRASE("Phrase", "%1年 %2\u3000デモモード")},
    {PhraseId::RosterLord, "rosterLord", "%1%2%3%4%5%6"},
    {PhraseId::RosterOfficer, "rosterOfficer", "%1%2 %3 %4 %5 %6"},
}};

// Row i must carry the id whose value is i, because PhraseTemplate and PhraseName index by the id.
// A row moved or left out fails the static_assert at build time.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kPhrases.size(); ++i)
    if (static_cast<std::size_t>(kPhrases[i].id) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "kPhrases must list the phrases in PhraseId's order");

}  // namespace

// std::array::at throws std::out_of_range for PhraseId::Count or any value past the table.
const char* PhraseTemplate(PhraseId id) {
  return kPhrases.at(static_cast<std::size_t>(id)).pattern;
}

const char* PhraseName(PhraseId id) { return kPhrases.at(static_cast<std::size_t>(id)).name; }

// Searches the rows one by one. An unknown name gives PhraseId::Count, which has no row, so
// handing that result to PhraseTemplate or PhraseName throws.
PhraseId PhraseByName(const std::string& name) {
  for (const PhraseRow& row : kPhrases)
    if (name == row.name) return row.id;
  return PhraseId::Count;
}

// One pass over the template: an argument's own text is never read again,
// so a path holding "%2" stays as it is.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  // The extra 32 bytes only presize the buffer for the arguments; a longer result still grows.
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only a percent sign followed by a single digit 1..9 is a placeholder, and it takes argument
    // digit - 1. "%1 (%2領)" with args {"A"} gives "A (領)", because a missing argument adds
    // nothing. The digit is consumed with the sign, so "%10" is argument 1 followed by "0". A '%'
    // before anything else, or at the very end, is copied as it is.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < args.size()) out += args[n];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tarnel
