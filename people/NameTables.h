#pragma once
// The characters newcomers' names are made of.

namespace tarnel {

// One-character surnames for strangers.
inline constexpr const char* kSurnamesA = "袁呂董馬陶劉趙張楊韓関周王郭楽許虞厳黄蔡";
inline constexpr const char* kSurnamesB = "曹孫宋鍾陳程朱荀蒋傅彭鮑孟毛李陸梁魯盧徐";
// Ten cells of two characters; one-character surnames are padded with a
// full-width space, which never reaches a name.
inline constexpr const char* kSurnamesC = "諸葛司馬夏侯李　王　張　劉　陳　楊　趙　";

// 150 one-character given names, all different.
inline constexpr const char* kGivenNames =
    "籍延邵楷徽煕迪覇敏逢曄敞偉威彧濬贇惲越衍嘉喬匡曠賛儁粛脩崇昶"
    "髦融恵玄衡纂駿績荘奉褒楙蘭廉和馥儼暹綜斌昕輿恭康昭潁幹倶煇譚"
    "芝洪師順衷肇攸孚望倫琮緒奐芳殷皚鑒協翕羲冏抗袞熾鑠詢紹彬韜洽"
    "炳穆瑜霖雲遜叡瑁懿焉諶闔慈普翊瑤琳良奕逵羣勃彝縉矯繍遼瑛嬰雕"
    "咸翰泓羨泰統旻秉瞻虔綽璋詮竦衢祗庶蓋疆柄悳蒙膺艾晧韶徳楞燮晃";

inline constexpr int kGivenNameCount = 150;

}  // namespace tarnel
