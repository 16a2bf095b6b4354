/*
 * Builds the balance report from a RunTally and the run's settings: one HTML page with its style
 * and SVG charts inline. BalanceReport appends the sections in order, each made by a helper that
 * returns a string: cards with key figures, win shares with intervals, a comparison with the
 * fixed-rule run when run.fixedRule is set, unification years, provinces held per year, game
 * lengths and the run's parameters. Phrases go through Words, so one code path yields the Japanese
 * page or its English translation, and names or labels go through Escaped before entering markup.
 */
#include "Report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include <QCoreApplication>

#include "DrawFile.h"
#include "ui/Romanisation.h"
#include "world/Phrase.h"
#include "world/Scenario.h"

namespace tarnel::sim {

namespace {

// The map's colours, in shades that read on white: white for the neutral
// provinces would vanish, so they are grey here. Index 0 is the neutral
// provinces, 1..3 the lords.
struct Look {
  const char* colour;
  const char* light;
};
// The table is indexed by LordId, so kLooks[owner] works for 0..3 with no offset.
constexpr std::array<Look, 4> kLooks = {{
    {"#8a8a8a", "#dcdcdc"},
    {"#2f5bd3", "#cbd7f7"},
    {"#1f9447", "#c6e9d2"},
    {"#d2382c", "#f6ccc8"},
}};

// The report's words: the Japanese as written, or their English when the
// run installed the English edition's translation (tarnel-sim --lang en).
// %1..%9 stand for `args`, filled in one pass.
std::string Words(const char* text, const std::vector<std::string>& args = {}) {
  // When no translation is installed, translate returns the source text, so the Japanese is what
  // appears.
  return FillTemplate(QCoreApplication::translate("Report", text).toStdString(), args);
}
// A lord by the opening roster's name, romanised on an English page; 0 is
// the neutral provinces.
std::string NameOf(LordId owner, const std::string& language) {
  // The label for the neutral provinces is itself a translated phrase.
  if (owner == 0) return Words(QT_TRANSLATE_NOOP("Report", "中立"));
  const std::string name = OpeningLordName(owner);
  // Only "en" romanises; any other language keeps the roster's name as written.
  return language == "en" ? ui::RomanisedName(name) : name;
}
constexpr const char* kUnfinishedColour = "#b9b9b9";

std::string Escaped(const std::string& text) {
  std::string out;
  // The text is walked byte by byte, so multi-byte UTF-8 characters pass through unchanged. Only
  // these four ASCII characters are replaced, which covers element text and double-quoted
  // attribute values.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  // "%.*f" takes decimals as the precision, so Fixed(12.345, 1) gives "12.3".
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Percent(double share) { return Fixed(100 * share, 1) + "%"; }

std::string WithCommas(long long n) {
  // For n = -1234567 the digits are "1234567". A comma goes before each digit after which a
  // multiple of three digits remain, giving "-1,234,567".
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// A round step (1, 2 or 5 times a power of ten) that cuts 0..top into at
// most `most` parts.
long long RoundStep(double top, int most) {
  // The candidates are tried as 1, 2, 5, 10, 20, 50, and so on, returning the first that makes top
  // / step no more than most. For example, with top 230 and most 5, 20 gives 11.5 parts and 50
  // gives 4.6, so the result is 50. A top of 0 or less returns 1 at once.
  long long step = 1;
  for (;;) {
    for (long long m : {1, 2, 5})
      if (top / double(step * m) <= most) return step * m;
    step *= 10;
  }
}

// ---- charts ----------------------------------------------------------------

struct Box {
  // All four values are in SVG user units of the chart's viewBox.
  double left, top, width, height;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// The viewBox fixes the coordinate space. The svg rule in kStyle then scales the chart to the page
// width.
std::string Svg(int width, int height, const std::string& label, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " " +
         std::to_string(height) + "\" role=\"img\" aria-label=\"" + Escaped(label) + "\">\n" +
         body + "</svg>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& cls) {
  return "<line class=\"" + cls + "\" x1=\"" + Fixed(x1, 1) + "\" y1=\"" + Fixed(y1, 1) +
         "\" x2=\"" + Fixed(x2, 1) + "\" y2=\"" + Fixed(y2, 1) + "\"/>\n";
}

std::string Text(double x, double y, const std::string& anchor, const std::string& text,
                 const std::string& cls = "") {
  // anchor is the SVG text-anchor value: "start", "middle" or "end".
  return "<text x=\"" + Fixed(x, 1) + "\" y=\"" + Fixed(y, 1) + "\" text-anchor=\"" + anchor +
         "\"" + (cls.empty() ? "" : " class=\"" + cls + "\"") + ">" + Escaped(text) + "</text>\n";
}

std::string Rect(double x, double y, double w, double h, const std::string& fill,
                 const std::string& title = "") {
  std::string r = "<rect x=\"" + Fixed(x, 1) + "\" y=\"" + Fixed(y, 1) + "\" width=\"" +
                  Fixed(w, 1) + "\" height=\"" + Fixed(h, 1) + "\" fill=\"" + fill + "\"";
  // A non-empty title becomes a child <title>, which browsers show as a tooltip over the shape.
  if (title.empty()) return r + "/>\n";
  return r + "><title>" + Escaped(title) + "</title></rect>\n";
}

// Horizontal grid lines and their labels at round steps from 0 to `top`.
std::string ValueGrid(const Box& box, double top, long long step, const std::string& unit = "") {
  std::string out;
  // The labels run 0, step, 2·step and so on while they stay at or under top. Each y is a share of
  // top, so top is taken to be positive. HoldingsChart's call with top 14 and step 2 draws 0, 2,
  // ..., 14.
  for (long long v = 0; double(v) <= top; v += step) {
    const double y = box.bottom() - box.height * double(v) / top;
    out += Line(box.left, y, box.right(), y, v == 0 ? "axis" : "grid");
    out += Text(box.left - 6, y + 4, "end", WithCommas(v) + unit, "tick");
  }
  return out;
}

// Each lord's share of the wins as a bar, with its 95% interval as a
// whisker; the unfinished games in grey below.
std::string WinsChart(const RunTally& tally, const std::string& language) {
  const int width = 720, rowHeight = 46;
  // There are four rows: lords 1 to 3, then the unfinished games. Each row is 46 units high.
  const Box box{96, 16, 430, rowHeight * 4.0};
  std::string body;
  // Ticks are drawn every 20% across the 430-unit plot.
  for (int tick = 0; tick <= 100; tick += 20) {
    const double x = box.left + box.width * tick / 100.0;
    body += Line(x, box.top - 4, x, box.bottom(), tick == 0 ? "axis" : "grid");
    body += Text(x, box.bottom() + 16, "middle", std::to_string(tick) + "%", "tick");
  }
  const long long n = tally.played();
  for (int row = 0; row < 4; ++row) {
    const bool unfinished = row == 3;
    const long long count = unfinished ? tally.unfinished() : tally.wins(row + 1);
    // With no games played, every share and its bar are 0.
    const double share = n > 0 ? double(count) / double(n) : 0;
    // ci.low and ci.high are fractions of 1, scaled by the box width below.
    const Interval ci = WilsonInterval(count, n);
    const std::string name = unfinished ? Words(QT_TRANSLATE_NOOP("Report", "未決着"))
                                        : NameOf(LordId(row + 1), language);
    // row + 1 maps rows 0..2 to lords 1..3 in kLooks, skipping the neutral entry.
    const std::string colour = unfinished ? kUnfinishedColour : kLooks[std::size_t(row + 1)].colour;
    const double y = box.top + row * rowHeight + 8;
    const double h = rowHeight - 18;
    body += Text(box.left - 12, y + h / 2 + 6, "end", name, "row-name");
    // A non-zero share gets at least 1.5 units of width so it stays visible. For example, 1 win in
    // 1000 would otherwise be 0.43 units wide.
    body += Rect(box.left, y, std::max(box.width * share, share > 0 ? 1.5 : 0.0), h, colour,
                 Words(QT_TRANSLATE_NOOP("Report", "%1 %2局"), {name, WithCommas(count)}));
    // The whisker spans the interval: a horizontal line with short end caps at lo and hi.
    const double lo = box.left + box.width * ci.low, hi = box.left + box.width * ci.high;
    body += Line(lo, y + h / 2, hi, y + h / 2, "whisker");
    body += Line(lo, y + 5, lo, y + h - 5, "whisker");
    body += Line(hi, y + 5, hi, y + h - 5, "whisker");
    body += Text(box.right() + 14, y + h / 2 + 6, "start", Percent(share), "share");
    // The interval is printed in percent, 66 units right of the share.
    body += Text(box.right() + 80, y + h / 2 + 5, "start",
                 "(" + Fixed(100 * ci.low, 1) + "–" + Fixed(100 * ci.high, 1) + ")", "ci");
  }
  // The height follows the box: 16 + 184 = 200, plus 26 for the tick labels, gives 226.
  return Svg(width, int(box.bottom()) + 26, Words(QT_TRANSLATE_NOOP("Report", "勝率と95%区間")),
             body);
}

// A histogram whose bars are stacked by series (the lords, or one series).
struct Histogram {
  long long first = 0, step = 1;  // bin i holds [first + i·step, first + (i+1)·step)
  // Each bin counts up to four series, indexed 0..3 as in kLooks.
  std::vector<std::array<long long, 4>> bins;
};

Histogram Bin(const std::vector<long long>& values, const std::vector<int>& series) {
  Histogram h;
  if (values.empty()) return h;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  // The span counts both ends, so values 215..260 give 46 and a step of 2.
  h.step = RoundStep(double(*hi - *lo + 1), 40);
  // Integer division rounds non-negative values down, so first is 214. Bins are then 214–215 up to
  // 260–261, (260 − 214) / 2 + 1 = 24 of them.
  h.first = (*lo / h.step) * h.step;
  h.bins.resize(std::size_t((*hi - h.first) / h.step + 1));
  for (std::size_t i = 0; i < values.size(); ++i)
    ++h.bins[std::size_t((values[i] - h.first) / h.step)][std::size_t(series[i])];
  return h;
}

std::string HistogramChart(const Histogram& h, const std::vector<std::string>& colours,
                           const std::string& unit, const std::string& label) {
  const int width = 720, height = 280;
  const Box box{64, 14, 636, 220};
  std::string body;
  // tallest starts at 1, so top stays above 0 even when every bin is empty.
  long long tallest = 1;
  for (const auto& bin : h.bins)
    tallest = std::max(tallest, std::accumulate(bin.begin(), bin.end(), 0LL));
  // For example, a tallest bin of 37 gives a step of 10, and top is rounded up to 40, giving four
  // grid steps.
  const long long step = RoundStep(double(tallest), 5);
  const double top = double(((tallest + step - 1) / step) * step);
  body += ValueGrid(box, top, step);
  // At least one slot of width is used, so an empty histogram does not divide by zero.
  const double barWidth = box.width / double(std::max<std::size_t>(h.bins.size(), 1));
  // Labels at round values, about ten of them.
  const long long labelStep =
      std::max(h.step, RoundStep(double(h.step) * double(h.bins.size()), 10));
  for (std::size_t i = 0; i < h.bins.size(); ++i) {
    const double x = box.left + barWidth * double(i);
    double y = box.bottom();
    const long long from = h.first + h.step * static_cast<long long>(i);
    // A bin of one value shows as "215" plus the unit, and a wider bin as "214–215".
    const std::string range = h.step == 1
                                  ? WithCommas(from) + unit
                                  : WithCommas(from) + "–" + WithCommas(from + h.step - 1) + unit;
    // The series are stacked bottom up in the order of colours, and y moves up by each bar. Only
    // as many series as there are colours are drawn.
    for (std::size_t s = 0; s < colours.size(); ++s) {
      const long long count = h.bins[i][s];
      if (count == 0) continue;
      const double bar = box.height * double(count) / top;
      y -= bar;
      body += Rect(x + 1, y, std::max(barWidth - 2, 1.0), bar, colours[s],
                   Words(QT_TRANSLATE_NOOP("Report", "%1: %2局"), {range, WithCommas(count)}));
    }
    if (from % labelStep == 0) {
      body += Line(x, box.bottom(), x, box.bottom() + 4, "axis");
      body += Text(x, box.bottom() + 18, "middle", WithCommas(from), "tick");
    }
  }
  body += Line(box.left, box.bottom(), box.right(), box.bottom(), "axis");
  return Svg(width, height, label, body);
}

// The years worth drawing: up to two years after the last one in which at
// least one game in twenty was still going; the rest is a flat line.
int YearsToDraw(const RunTally& tally) {
  // enough is one twentieth of the games going in the first year, rounded down but at least 1. For
  // example, 1000 games gives 50 and 10 games gives 1.
  const long long enough = std::max(1LL, (tally.GoingAt(0) + 19) / 20);
  int last = 0;
  for (int k = 0; k < tally.yearsSeen(); ++k)
    if (tally.GoingAt(k) >= enough) last = k;
  // For example, a last busy year at index 40 draws indices 0..42, unless fewer years were seen.
  return std::min(tally.yearsSeen(), last + 3);
}

// Provinces held per year: for each side a band from the 10% to the 90%
// quantile over the games, and its median as a line.
std::string HoldingsChart(const RunTally& tally, int years) {
  const int width = 720, height = 340;
  const Box box{44, 14, 656, 280};
  std::string body = ValueGrid(box, kProvinces, 2);
  auto xOf = [&](int k) {
    // A single year sits in the middle, because spreading one point over years − 1 would divide by
    // zero.
    return box.left + (years > 1 ? box.width * double(k) / double(years - 1) : box.width / 2);
  };
  // The y axis runs from 0 to kProvinces, the same top as the grid.
  auto yOf = [&](int held) { return box.bottom() - box.height * double(held) / kProvinces; };
  // For example, 60 years gives a label step of 5, so labels fall on years divisible by 5, plus
  // the first year.
  const long long yearStep = RoundStep(double(years), 12);
  for (int k = 0; k < years; ++k) {
    const int year = kOpeningYear + k;
    if (year % yearStep != 0 && k != 0) continue;
    if (k != 0 && year - kOpeningYear < yearStep / 2) continue;  // too close to the first label
    body += Line(xOf(k), box.bottom(), xOf(k), box.bottom() + 4, "axis");
    body += Text(xOf(k), box.bottom() + 18, "middle", std::to_string(year), "tick");
  }
  std::string bands, medians;
  for (LordId owner : {0, 1, 2, 3}) {
    std::string upper, lower, middle;
    for (int k = 0; k < years; ++k) {
      const HeldCounts counts = tally.HeldAt(k, owner);
      const std::string x = Fixed(xOf(k), 1);
      // For each year the 90% quantile makes the upper edge and the median makes the line.
      upper += x + "," + Fixed(yOf(Quantile(counts, 0.9)), 1) + " ";
      middle += x + "," + Fixed(yOf(Quantile(counts, 0.5)), 1) + " ";
    }
    // The lower edge is added right to left, so the polygon goes out along the 90% points and back
    // along the 10% points and closes into one band.
    for (int k = years - 1; k >= 0; --k)
      lower += Fixed(xOf(k), 1) + "," + Fixed(yOf(Quantile(tally.HeldAt(k, owner), 0.1)), 1) + " ";
    const Look& look = kLooks[std::size_t(owner)];
    bands += "<polygon class=\"band\" fill=\"" + std::string(look.colour) + "\" points=\"" + upper +
             lower + "\"/>\n";
    // The neutral median gets the extra class that kStyle draws dashed.
    medians += "<polyline class=\"median" + std::string(owner == 0 ? " neutral" : "") +
               "\" stroke=\"" + look.colour + "\" points=\"" + middle + "\"/>\n";
  }
  // All bands come before all medians, so no translucent band is painted over another side's
  // median line.
  body += bands + medians;
  body += Line(box.left, box.bottom(), box.right(), box.bottom(), "axis");
  body +=
      Text(box.left - 34, box.top - 2, "start", Words(QT_TRANSLATE_NOOP("Report", "州")), "tick");
  return Svg(width, height, Words(QT_TRANSLATE_NOOP("Report", "年ごとの支配州数")), body);
}

std::string Legend(bool withNeutral, const std::string& language) {
  std::string out = "<p class=\"legend\">";
  // withNeutral false starts at lord 1; the unification histogram uses it, as only lords unify.
  for (LordId owner = withNeutral ? 0 : 1; owner <= 3; ++owner) {
    const Look& look = kLooks[std::size_t(owner)];
    out += "<span><i style=\"background:" + std::string(look.colour) + "\"></i>" +
           NameOf(owner, language) + "</span>";
  }
  return out + "</p>\n";
}

// ---- the page --------------------------------------------------------------

constexpr const char* kStyle = R"(
body { margin: 0; background: #f4f1ea; color: #2b2722;
  font-family: "IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Hiragino Sans", "Yu Gothic", sans-serif; }
main { max-width: 800px; margin: 0 auto; padding: 28px 24px 40px; }
header { margin-bottom: 8px; }
.colours { display: flex; height: 5px; margin: 12px 0 0; border-radius: 3px; overflow: hidden; }
.colours i { flex: 1; }
h1 { font-size: 30px; margin: 0 0 6px; letter-spacing: 0.08em; }
h1 small { font-size: 15px; color: #8a7f70; margin-left: 12px; letter-spacing: 0; }
.lead { margin: 0; color: #5b5247; }
section { background: #fffdf8; border: 1px solid #e2dccf; border-radius: 6px;
  padding: 16px 20px 12px; margin: 18px 0; box-shadow: 0 1px 2px rgba(60, 40, 20, 0.06); }
h2 { font-size: 19px; margin: 0 0 6px; padding-left: 10px; border-left: 5px solid #a3281e; }
p.note { margin: 4px 0 10px; color: #6b6155; font-size: 13.5px; line-height: 1.6; }
.cards { display: flex; gap: 12px; flex-wrap: wrap; margin: 16px 0; }
.card { flex: 1 1 150px; background: #fffdf8; border: 1px solid #e2dccf; border-radius: 6px;
  padding: 10px 14px; }
.card b { display: block; font-size: 26px; margin-top: 2px; }
.card b small { font-size: 15px; font-weight: normal; margin-left: 2px; }
.card > span { color: #7a7064; font-size: 13px; }
svg { width: 100%; height: auto; display: block; margin: 6px 0; }
svg text { font-size: 13px; fill: #3d372f; }
svg .tick { font-size: 12px; fill: #7a7064; }
svg .row-name { font-size: 16px; font-weight: bold; }
svg .share { font-size: 16px; font-weight: bold; }
svg .ci { font-size: 13px; fill: #7a7064; }
svg .grid { stroke: #e6e0d3; stroke-width: 1; }
svg .axis { stroke: #8a7f70; stroke-width: 1; }
svg .whisker { stroke: #2b2722; stroke-width: 1.6; }
svg .band { opacity: 0.17; }
svg .median { fill: none; stroke-width: 2.6; stroke-linejoin: round; }
svg .median.neutral { stroke-dasharray: 6 4; }
table { border-collapse: collapse; width: 100%; font-size: 14px; margin: 6px 0; }
th, td { padding: 5px 8px; border-bottom: 1px solid #ece6da; text-align: right; }
th:first-child, td:first-child { text-align: left; }
th { color: #6b6155; font-weight: normal; }
.legend { margin: 2px 0 0; font-size: 14px; }
.legend span { margin-right: 18px; white-space: nowrap; }
.legend i { display: inline-block; width: 14px; height: 14px; border-radius: 3px;
  vertical-align: -2px; margin-right: 6px; }
footer { color: #8a7f70; font-size: 12.5px; text-align: center; margin-top: 24px; }
)";

std::string Card(const std::string& caption, const std::string& id, const std::string& value,
                 const std::string& after = "") {
  return "<div class=\"card\"><span>" + caption + "</span><b><span id=\"" + id + "\">" + value +
         "</span>" + (after.empty() ? "" : "<small>" + after + "</small>") + "</b></div>\n";
}

std::string WinsTable(const RunTally& tally, const std::string& language) {
  std::string out = "<table>\n<tr><th>" + Words(QT_TRANSLATE_NOOP("Report", "君主")) + "</th><th>" +
                    Words(QT_TRANSLATE_NOOP("Report", "統一")) + "</th><th>" +
                    Words(QT_TRANSLATE_NOOP("Report", "勝率")) + "</th><th>" +
                    Words(QT_TRANSLATE_NOOP("Report", "95%区間")) + "</th></tr>\n";
  // The same n serves every row. With no games played, every share is 0%.
  const long long n = tally.played();
  for (LordId lord = 1; lord <= 3; ++lord) {
    const Interval ci = WilsonInterval(tally.wins(lord), n);
    out += "<tr><td><span style=\"color:" + std::string(kLooks[std::size_t(lord)].colour) +
           "\">■</span> " + NameOf(lord, language) + "</td><td id=\"wins-" + std::to_string(lord) +
           "\">" + std::to_string(tally.wins(lord)) + "</td><td>" +
           Percent(n > 0 ? double(tally.wins(lord)) / double(n) : 0) + "</td><td>" +
           Percent(ci.low) + "–" + Percent(ci.high) + "</td></tr>\n";
  }
  return out + "</table>\n";
}

// The same seeds by the fixed rule alone and with the planners, lord by
// lord, and how long the planners took to decide.
std::string PlannersSection(const RunTally& tally, const ReportRun& run) {
  // This is called only when run.fixedRule is set, which BalanceReport checks. fixed fills the
  // first result column and tally the second.
  const RunTally& fixed = *run.fixedRule;
  std::string out = "<section>\n<h2>" + Words(QT_TRANSLATE_NOOP("Report", "考える君主")) +
                    "</h2>\n<p class=\"note\">" +
                    Words(QT_TRANSLATE_NOOP("Report",
                                            "同じシードの対局を、決まりどおりの君主だけで打った"
                                            "結果と、印の君主に先を読ませて打った結果です。")) +
                    "</p>\n<table>\n<tr><th>" + Words(QT_TRANSLATE_NOOP("Report", "君主")) +
                    "</th><th>" + Words(QT_TRANSLATE_NOOP("Report", "決まりどおり")) + "</th><th>" +
                    Words(QT_TRANSLATE_NOOP("Report", "先を読む君主あり")) + "</th></tr>\n";
  // Each cell shows the count and its share of that run's own played games, so the two columns are
  // compared as rates.
  auto cell = [](long long wins, long long n) {
    return std::to_string(wins) + " (" + Percent(n > 0 ? double(wins) / double(n) : 0) + ")";
  };
  for (LordId lord = 1; lord <= 3; ++lord) {
    const bool plans = run.planners[std::size_t(lord)];
    // planners is indexed 1..3 like the lords, and a star marks each lord that planned.
    out += "<tr><td>" + NameOf(lord, run.language) + (plans ? " ★" : "") + "</td><td>" +
           cell(fixed.wins(lord), fixed.played()) + "</td><td id=\"planned-wins-" +
           std::to_string(lord) + "\">" + cell(tally.wins(lord), tally.played()) + "</td></tr>\n";
  }
  out += "<tr><td>" + Words(QT_TRANSLATE_NOOP("Report", "未決着")) + "</td><td>" +
         cell(fixed.unfinished(), fixed.played()) + "</td><td>" +
         cell(tally.unfinished(), tally.played()) + "</td></tr>\n</table>\n";
  // The timing note appears only when decision times were recorded. The values are divided by 1000
  // to give the milliseconds shown.
  if (!tally.decisionMicros().empty())
    out += "<p class=\"note\">" +
           Words(QT_TRANSLATE_NOOP("Report",
                                   "考えた回数 %1、一回の時間の中央値 %2 ms、99パーセンタイル "
                                   "%3 ms、最長 %4 ms。"),
                 {WithCommas(static_cast<long long>(tally.decisionMicros().size())),
                  Fixed(tally.DecisionMicrosAt(0.5) / 1000, 2),
                  Fixed(tally.DecisionMicrosAt(0.99) / 1000, 2),
                  Fixed(tally.DecisionMicrosAt(1.0) / 1000, 2)}) +
           "</p>\n";
  return out + "</section>\n";
}

std::string ParametersTable(const RunTally& tally, const ReportRun& run) {
  auto row = [](const std::string& name, const std::string& value) {
    return "<tr><td>" + name + "</td><td>" + Escaped(value) + "</td></tr>\n";
  };
  std::string out = "<table>\n";
  // Draws from a file replace the seed line, because then no seed was used.
  if (run.drawsFile.empty()) {
    const std::string seed = std::to_string(run.firstSeed);
    out += row(Words(QT_TRANSLATE_NOOP("Report", "最初のシード")),
               Words(QT_TRANSLATE_NOOP("Report", "%1（i 局目はシード %2 + i）"), {seed, seed}));
  } else {
    out += row(Words(QT_TRANSLATE_NOOP("Report", "乱数")),
               Words(QT_TRANSLATE_NOOP("Report", "ファイル %1 から"), {run.drawsFile}));
  }
  out += row(Words(QT_TRANSLATE_NOOP("Report", "対局数")),
             Words(QT_TRANSLATE_NOOP("Report", "%1局（終えた対局 %2局）"),
                   {WithCommas(run.gamesAsked), WithCommas(tally.played())}));
  out += row(Words(QT_TRANSLATE_NOOP("Report", "最大年数")),
             Words(QT_TRANSLATE_NOOP("Report", "%1年（%2年を迎える前に打ち切り）"),
                   {std::to_string(run.maxYears), std::to_string(kOpeningYear + run.maxYears)}));
  out += row(Words(QT_TRANSLATE_NOOP("Report", "プログラム")), "tarnel-sim " + run.version);
  return out + "</table>\n";
}

}  // namespace

std::string BalanceReport(const RunTally& tally, const ReportRun& run) {
  const long long n = tally.played();
  // The unification years are copied as doubles for the mean and Median.
  std::vector<double> years(tally.unificationYears().begin(), tally.unificationYears().end());
  const double yearMean =
      years.empty() ? 0 : std::accumulate(years.begin(), years.end(), 0.0) / double(years.size());
  std::vector<double> turns(tally.turnsPerGame().begin(), tally.turnsPerGame().end());
  // The mean comes from the running total of turns rather than from the per-game list. With no
  // games it is 0.
  const double turnsMean = n > 0 ? double(tally.turnsPlayed()) / double(n) : 0;

  // The page declares run.language as both lang and xml:lang, so an English run marks itself as
  // such.
  std::string page =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" + run.language +
      "\" xml:lang=\"" + run.language +
      "\">\n"
      "<head>\n<meta charset=\"UTF-8\"/>\n<meta name=\"viewport\" content=\"width=device-width\"/>\n"
      "<title>" +
      Words(QT_TRANSLATE_NOOP("Report", "Tarnel 勢力バランス報告")) + "</title>\n<style>" +
      std::string(kStyle) + "</style>\n</head>\n<body>\n<main>\n";

  page += "<header>\n<h1>" + Words(QT_TRANSLATE_NOOP("Report", "勢力バランス報告")) +
          "<small>Tarnel " + Escaped(run.version) + "</small></h1>\n";
  // The played count is put into the translated sentence through %1, wrapped in a span with an id.
  page += "<p class=\"lead\">" +
          Words(QT_TRANSLATE_NOOP("Report",
                                  "コンピュータが三君主すべてを受け持つデモ対局 %1 局の結果です。"),
                {"<span id=\"played\">" + std::to_string(n) + "</span>"}) +
          "</p>\n<div class=\"colours\"><i style=\"background:" + kLooks[1].colour +
          "\"></i><i style=\"background:" + kLooks[2].colour +
          "\"></i><i style=\"background:" + kLooks[3].colour + "\"></i></div>\n</header>\n";

  page += "<div class=\"cards\">\n";
  const std::string yearUnit = Words(QT_TRANSLATE_NOOP("Report", "年"));
  // Only lord 1's share gets a card of its own.
  page += Card(Words(QT_TRANSLATE_NOOP("Report", "%1の勝率"), {NameOf(1, run.language)}), "share-1",
               Percent(n > 0 ? double(tally.wins(1)) / double(n) : 0));
  page += Card(Words(QT_TRANSLATE_NOOP("Report", "平均の統一年")), "year-mean",
               years.empty() ? "-" : Fixed(yearMean, 1), yearUnit);
  page += Card(Words(QT_TRANSLATE_NOOP("Report", "統一年の中央値")), "year-median",
               years.empty() ? "-" : Fixed(Median(years), 1), yearUnit);
  page += Card(Words(QT_TRANSLATE_NOOP("Report", "未決着")), "unfinished",
               std::to_string(tally.unfinished()), Words(QT_TRANSLATE_NOOP("Report", "局")));
  page += "</div>\n";

  page += "<section>\n<h2>" + Words(QT_TRANSLATE_NOOP("Report", "勝率")) +
          "</h2>\n<p class=\"note\">" +
          Words(QT_TRANSLATE_NOOP(
              "Report",
              "14州すべてを手にした君主の勝ち。"
              "横線は95%信頼区間（Wilson法）。未決着は最大年数までに統一されなかった対局。")) +
          "</p>\n";
  page += WinsChart(tally, run.language) + WinsTable(tally, run.language) + "</section>\n";
  // The planners section is added only when a fixed-rule run was given to compare against.
  if (run.fixedRule) page += PlannersSection(tally, run);

  page += "<section>\n<h2>" + Words(QT_TRANSLATE_NOOP("Report", "統一の年")) + "</h2>\n";
  if (years.empty()) {
    page += "<p class=\"note\">" +
            Words(QT_TRANSLATE_NOOP("Report", "統一された対局はありません。")) + "</p>\n";
  } else {
    // values and series are parallel lists. Each series entry picks the colour at the same index
    // in the four-colour list below.
    std::vector<long long> values(tally.unificationYears().begin(), tally.unificationYears().end());
    std::vector<int> series(tally.unifiers().begin(), tally.unifiers().end());
    page += "<p class=\"note\">" +
            Words(QT_TRANSLATE_NOOP("Report",
                                    "天下統一の成った年ごとの対局数（色は統一した君主）。平均 "
                                    "%1年、中央値 %2年、最も早い統一 %3年。"),
                  {Fixed(yearMean, 1), Fixed(Median(years), 1),
                   std::to_string(*std::min_element(values.begin(), values.end()))}) +
            "</p>\n";
    page += HistogramChart(Bin(values, series),
                           {kLooks[0].colour, kLooks[1].colour, kLooks[2].colour, kLooks[3].colour},
                           yearUnit, Words(QT_TRANSLATE_NOOP("Report", "統一年の分布")));
    page += Legend(false, run.language);
  }
  page += "</section>\n";

  page += "<section>\n<h2>" + Words(QT_TRANSLATE_NOOP("Report", "年ごとの支配州数")) +
          "</h2>\n<p class=\"note\">" +
          Words(QT_TRANSLATE_NOOP(
              "Report",
              "毎年の春、年が改まった時に各勢力が"
              "持つ州の数。線は中央値、帯は10%から90%までの範囲。終わった対局は終局時の州数のまま"
              "数えます。")) +
          "</p>\n";
  // With no year recorded there is nothing to draw, so only a note is shown.
  if (tally.yearsSeen() == 0) {
    page +=
        "<p class=\"note\">" + Words(QT_TRANSLATE_NOOP("Report", "記録がありません。")) + "</p>\n";
  } else {
    const int years = YearsToDraw(tally);
    page += HoldingsChart(tally, years) + Legend(true, run.language);
    // The note appears only when the chart stops early. It names the last year drawn and the last
    // year any game reached.
    if (years < tally.yearsSeen())
      page +=
          "<p class=\"note\">" +
          Words(QT_TRANSLATE_NOOP("Report",
                                  "図は%1年まで（続いている対局が5%を切った後は変わらないため）。"
                                  "最も長い対局は%2年まで。"),
                {std::to_string(kOpeningYear + years - 1),
                 std::to_string(kOpeningYear + tally.yearsSeen() - 1)}) +
          "</p>\n";
  }
  page += "</section>\n";

  page += "<section>\n<h2>" + Words(QT_TRANSLATE_NOOP("Report", "対局の長さ")) +
          "</h2>\n<p class=\"note\">" +
          Words(QT_TRANSLATE_NOOP("Report",
                                  "1局のターン数（1ターンは1州の手番、"
                                  "14ターンで1季節）。平均 %1、中央値 %2、全 %3 ターン。"),
                {Fixed(turnsMean, 1), Fixed(Median(turns), 1),
                 "<span id=\"turns-total\">" + std::to_string(tally.turnsPlayed()) + "</span>"}) +
          "</p>\n";
  // The histogram is drawn only when games were played. Every game goes into series 0, drawn in
  // its single colour.
  if (n > 0) {
    std::vector<long long> values(tally.turnsPerGame().begin(), tally.turnsPerGame().end());
    page += HistogramChart(Bin(values, std::vector<int>(values.size(), 0)), {"#5d6f91"}, "",
                           Words(QT_TRANSLATE_NOOP("Report", "ターン数の分布")));
  }
  page += "</section>\n";

  page += "<section>\n<h2>" + Words(QT_TRANSLATE_NOOP("Report", "実行条件")) + "</h2>\n" +
          ParametersTable(tally, run) + "</section>\n";
  // The version is escaped here as in the header, since it comes from the run's settings.
  page +=
      "<footer>" +
      Words(
          QT_TRANSLATE_NOOP(
              "Report",
              "%1 が作成。この頁は一つのファイルで完結し、スクリプトも外部の読み込みもありません。"),
          {"tarnel-sim " + Escaped(run.version)}) +
      "</footer>\n";
  page += "</main>\n</body>\n</html>\n";
  return page;
}

}  // namespace tarnel::sim
