/*
 * Turns names written in the game's characters into pinyin words for the player to read. ReadingOf
 * looks a character up in kReadings. Word joins the readings of several characters into one
 * capitalised word, keeps any unknown character as it is, and adds an apostrophe before a reading
 * that starts with a, e or o. RomanisedName splits off a one- or two-character surname and
 * romanises surname and given name separately. RomanisedProvince tries the fixed province table
 * first and falls back to Word.
 */
#include "ui/Romanisation.h"

#include <array>
#include <utility>
#include <vector>

#include "world/Text.h"

namespace tarnel::ui {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Every character of the roster's names and of the newcomers' name tables,
// with its reading as a name (楽 as the surname Yue, 禅 as in Liu Shan).
constexpr Pair kReadings[] = {
    {"袁", "yuan"},  {"呂", "lü"},    {"董", "dong"},  {"馬", "ma"},     {"陶", "tao"},
    {"劉", "liu"},   {"趙", "zhao"},  {"張", "zhang"}, {"楊", "yang"},   {"韓", "han"},
    {"関", "guan"},  {"周", "zhou"},  {"王", "wang"},  {"郭", "guo"},    {"楽", "yue"},
    {"許", "xu"},    {"虞", "yu"},    {"厳", "yan"},   {"黄", "huang"},  {"蔡", "cai"},
    {"曹", "cao"},   {"孫", "sun"},   {"宋", "song"},  {"鍾", "zhong"},  {"陳", "chen"},
    {"程", "cheng"}, {"朱", "zhu"},   {"荀", "xun"},   {"蒋", "jiang"},  {"傅", "fu"},
    {"彭", "peng"},  {"鮑", "bao"},   {"孟", "meng"},  {"毛", "mao"},    {"李", "li"},
    {"陸", "lu"},    {"梁", "liang"}, {"魯", "lu"},    {"盧", "lu"},     {"徐", "xu"},
    {"諸", "zhu"},   {"葛", "ge"},    {"司", "si"},    {"夏", "xia"},    {"侯", "hou"},
    {"籍", "ji"},    {"延", "yan"},   {"邵", "shao"},  {"楷", "kai"},    {"徽", "hui"},
    {"煕", "xi"},    {"迪", "di"},    {"覇", "ba"},    {"敏", "min"},    {"逢", "feng"},
    {"曄", "ye"},    {"敞", "chang"}, {"偉", "wei"},   {"威", "wei"},    {"彧", "yu"},
    {"濬", "jun"},   {"贇", "yun"},   {"惲", "yun"},   {"越", "yue"},    {"衍", "yan"},
    {"嘉", "jia"},   {"喬", "qiao"},  {"匡", "kuang"}, {"曠", "kuang"},  {"賛", "zan"},
    {"儁", "jun"},   {"粛", "su"},    {"脩", "xiu"},   {"崇", "chong"},  {"昶", "chang"},
    {"髦", "mao"},   {"融", "rong"},  {"恵", "hui"},   {"玄", "xuan"},   {"衡", "heng"},
    {"纂", "zuan"},  {"駿", "jun"},   {"績", "ji"},    {"荘", "zhuang"}, {"奉", "feng"},
    {"褒", "bao"},   {"楙", "mao"},   {"蘭", "lan"},   {"廉", "lian"},   {"和", "he"},
    {"馥", "fu"},    {"儼", "yan"},   {"暹", "xian"},  {"綜", "zong"},   {"斌", "bin"},
    {"昕", "xin"},   {"輿", "yu"},    {"恭", "gong"},  {"康", "kang"},   {"昭", "zhao"},
    {"潁", "ying"},  {"幹", "gan"},   {"倶", "ju"},    {"煇", "hui"},    {"譚", "tan"},
    {"芝", "zhi"},   {"洪", "hong"},  {"師", "shi"},   {"順", "shun"},   {"衷", "zhong"},
    {"肇", "zhao"},  {"攸", "you"},   {"孚", "fu"},    {"望", "wang"},   {"倫", "lun"},
    {"琮", "cong"},  {"緒", "xu"},    {"奐", "huan"},  {"芳", "fang"},   {"殷", "yin"},
    {"皚", "ai"},    {"鑒", "jian"},  {"協", "xie"},   {"翕", "xi"},     {"羲", "xi"},
    {"冏", "jiong"}, {"抗", "kang"},  {"袞", "gun"},   {"熾", "chi"},    {"鑠", "shuo"},
    {"詢", "xun"},   {"紹", "shao"},  {"彬", "bin"},   {"韜", "tao"},    {"洽", "qia"},
    {"炳", "bing"},  {"穆", "mu"},    {"瑜", "yu"},    {"霖", "lin"},    {"雲", "yun"},
    {"遜", "xun"},   {"叡", "rui"},   {"瑁", "mao"},   {"懿", "yi"},     {"焉", "yan"},
    {"諶", "chen"},  {"闔", "he"},    {"慈", "ci"},    {"普", "pu"},     {"翊", "yi"},
    {"瑤", "yao"},   {"琳", "lin"},   {"良", "liang"}, {"奕", "yi"},     {"逵", "kui"},
    {"羣", "qun"},   {"勃", "bo"},    {"彝", "yi"},    {"縉", "jin"},    {"矯", "jiao"},
    {"繍", "xiu"},   {"遼", "liao"},  {"瑛", "ying"},  {"嬰", "ying"},   {"雕", "diao"},
    {"咸", "xian"},  {"翰", "han"},   {"泓", "hong"},  {"羨", "xian"},   {"泰", "tai"},
    {"統", "tong"},  {"旻", "min"},   {"秉", "bing"},  {"瞻", "zhan"},   {"虔", "qian"},
    {"綽", "chuo"},  {"璋", "zhang"}, {"詮", "quan"},  {"竦", "song"},   {"衢", "qu"},
    {"祗", "zhi"},   {"庶", "shu"},   {"蓋", "gai"},   {"疆", "jiang"},  {"柄", "bing"},
    {"悳", "de"},    {"蒙", "meng"},  {"膺", "ying"},  {"艾", "ai"},     {"晧", "hao"},
    {"韶", "shao"},  {"徳", "de"},    {"楞", "leng"},  {"燮", "xie"},    {"晃", "huang"},
    {"操", "cao"},   {"備", "bei"},   {"権", "quan"},  {"会", "hui"},    {"炎", "yan"},
    {"丕", "pi"},    {"仁", "ren"},   {"真", "zhen"},  {"爽", "shuang"}, {"淵", "yuan"},
    {"禅", "shan"},  {"亮", "liang"}, {"羽", "yu"},    {"飛", "fei"},    {"忠", "zhong"},
    {"超", "chao"},  {"興", "xing"},  {"苞", "bao"},   {"姜", "jiang"},  {"維", "wei"},
    {"瑾", "jin"},   {"恪", "ke"},    {"峻", "jun"},
};

// The provinces read as places, not character by character (会稽 is Kuaiji).
constexpr std::array<Pair, 14> kProvinceReadings{{
    {"魏", "Wei"},
    {"洛陽", "Luoyang"},
    {"長安", "Chang'an"},
    {"許昌", "Xuchang"},
    {"寿春", "Shouchun"},
    {"会稽", "Kuaiji"},
    {"呉", "Wu"},
    {"襄陽", "Xiangyang"},
    {"江夏", "Jiangxia"},
    {"荊州", "Jingzhou"},
    {"成都", "Chengdu"},
    {"漢中", "Hanzhong"},
    {"永安", "Yong'an"},
    {"予章", "Yuzhang"},
}};

// The game's surnames of two characters; any other surname is one.
constexpr std::array<std::string_view, 3> kDoubleSurnames{"諸葛", "司馬", "夏侯"};

// Only an ASCII lower-case first byte is raised (subtracting 32 maps 'a'..'z' to 'A'..'Z'); a word
// starting with a capital or a multibyte character stays as it is.
std::string Capitalised(std::string word) {
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
  return word;
}

// Syllables run together as one word; one that starts with a vowel after
// another is set off with an apostrophe, as pinyin writes Xi'an.
std::string Word(const std::vector<std::string>& characters) {
  // A non-empty word doubles as the test for "after another syllable", so the apostrophe appears
  // only when something, a reading or a raw character, already precedes.
  std::string word;
  for (const std::string& c : characters) {
    const std::string_view reading = ReadingOf(c);
    if (reading.empty()) {
      word += c;  // a character the tables lack stays as it is
      continue;
    }
    // Only a, e and o trigger the apostrophe: readings "bin" then "ai" give "bin'ai", capitalised
    // to "Bin'ai".
    if (!word.empty() && std::string_view("aeo").find(reading[0]) != std::string_view::npos)
      word += '\'';
    word += reading;
  }
  return Capitalised(std::move(word));
}

}  // namespace

// A linear scan over kReadings comparing whole UTF-8 strings, where the first matching entry wins.
// The returned view points into the table's literals, so it stays valid for the life of the
// program.
std::string_view ReadingOf(std::string_view character) {
  for (const auto& [c, reading] : kReadings)
    if (c == character) return reading;
  return {};
}

std::string RomanisedName(std::string_view name) {
  // Full-width spaces are dropped before splitting into characters, so a padded name romanises
  // like the bare one.
  const std::vector<std::string> chars = text::Chars(text::WithoutFullWidthSpaces(name));
  // An empty name, or one made only of full-width spaces, gives an empty string.
  if (chars.empty()) return {};
  std::size_t surname = 1;
  for (std::string_view pair : kDoubleSurnames)
    if (chars.size() > 2 && chars[0] + chars[1] == pair) surname = 2;
  const std::vector<std::string> family(chars.begin(), chars.begin() + static_cast<long>(surname));
  const std::vector<std::string> given(chars.begin() + static_cast<long>(surname), chars.end());
  // A double surname is one word of its own: Zhuge, Sima, Xiahou.
  std::string out = Capitalised(std::string(ReadingOf(family[0])));
  // For a double surname the second reading is appended without a capital or an apostrophe: 諸葛
  // becomes "Zhu" + "ge" = "Zhuge".
  if (surname == 2) out += ReadingOf(family[1]);
  // out is empty only when the surname produced no reading at all; Word then keeps the raw surname
  // characters.
  if (out.empty()) out = Word(family);
  // A lone surname gives just that word; otherwise one space separates it from the given name, so
  // 曹操 gives "Cao Cao".
  return given.empty() ? out : out + " " + Word(given);
}

std::string RomanisedProvince(std::string_view name) {
  const std::string bare = text::WithoutFullWidthSpaces(name);
  // The whole bare name must match a table entry exactly, so 会稽 reads as "Kuaiji" rather than
  // character by character.
  for (const auto& [province, english] : kProvinceReadings)
    if (province == bare) return std::string(english);
  // Any other province goes through Word as one capitalised word, with characters that have no
  // reading kept as they are.
  return Word(text::Chars(bare));
}

}  // namespace tarnel::ui
