/*
 * Builds every text the player is shown about saved games, records and the data folder, each
 * looked up through Qt's translator under the "SaveTexts" context so that the English edition can
 * replace the Japanese source. A save problem becomes a single sentence chosen by its kind, and
 * that sentence's %1…%9 places are filled from the problem's values in one pass. Every reason that
 * comes from a file or the system passes through BoundedReason first. The other functions put a
 * reason together with a path or folder, using QString::arg where the inserted text cannot hold a
 * place marker of its own.
 */
#include "ui/SaveTexts.h"

#include <QCoreApplication>

#include "ui/Edition.h"

namespace tarnel::ui {

// Counts UTF-16 code units, not characters. A 200-unit reason becomes its first 160 units plus
// "…", 161 in all; a reason of exactly 160 units comes back whole.
QString BoundedReason(const QString& reason) {
  if (reason.size() <= kLongestShownReason) return reason;
  qsizetype cut = kLongestShownReason;
  // If index 159 is the first half of a surrogate pair, the cut moves back to 159 units, so the
  // ellipsis never follows a lone high surrogate.
  if (reason[cut - 1].isHighSurrogate()) --cut;  // never half a character
  return reason.left(cut) + QStringLiteral("…");
}

namespace {

// The texts' source is Japanese; the English edition installs their translation.
QString SaveText(const char* text) { return QCoreApplication::translate("SaveTexts", text); }

// An index past the problem's values gives an empty string. A sentence that names %3 when only two
// values were given shows nothing there and does not fail.
QString Value(const SaveProblem& problem, std::size_t i) {
  return i < problem.values.size() ? QString::fromStdString(problem.values[i]) : QString();
}

// The sentence for each kind; %1, %2 ... are its values in order.
QString SentenceFor(SaveProblem::Kind kind) {
  using Kind = SaveProblem::Kind;
  // Kind::None, and any value not listed, breaks out of the switch and reaches the general
  // sentence at the end.
  switch (kind) {
    case Kind::None: break;
    // The sentence is just the first value, so the reader's own reason is shown as it stands, cut
    // to length like every other value.
    case Kind::Unreadable: return QStringLiteral("%1");
    case Kind::Empty: return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "ファイルが空です。"));
    case Kind::NotASave:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "Tarnel の保存ファイルではありません。"));
    case Kind::OtherVersion:
      return SaveText(
          QT_TRANSLATE_NOOP("SaveTexts", "この版の Tarnel では読めない形式（版 %1）です。"));
    case Kind::CutShort:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "ファイルが途中で切れています。"));
    case Kind::LineTooLong:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」の行が長すぎます。"));
    case Kind::WrongKey:
      return SaveText(
          QT_TRANSLATE_NOOP("SaveTexts", "「%1」の行があるべきところに「%2」があります。"));
    case Kind::TooFewNumbers:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」の行の数が足りません。"));
    case Kind::TooManyNumbers:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」の行の数が多すぎます。"));
    case Kind::HasValues:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」の行に余分な値があります。"));
    case Kind::NotANumber:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」は数ではありません。"));
    case Kind::WrongIndex:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」の番号が %2 です（%3 のはずです）。"));
    case Kind::OutOfRange:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "値 %1 が %2～%3 の外です。"));
    case Kind::NotAFlag:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」の値 %2 は 0 か 1 のはずです。"));
    case Kind::NotALordColour:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "色 %1 はどの君主の色でもありません。"));
    case Kind::BadFace:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "顔の指定が正しくありません。"));
    case Kind::ControlCharacter:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "文字列に制御文字があります。"));
    case Kind::BadEscape:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "文字列の「\\」の使い方が正しくありません。"));
    case Kind::NotUtf8:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "文字列が UTF-8 ではありません。"));
    case Kind::TextTooLong: return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "文字列が長すぎます。"));
    case Kind::LineBreakInText:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "名前か年表の行の中に改行があります。"));
    // Like Unreadable, this kind shows only its first value.
    case Kind::NotForTheFiles: return QStringLiteral("%1");
    case Kind::DrawsMissing:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "乱数の状態が保存されていません。"));
    case Kind::DrawsRefused:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "乱数の状態が正しくありません。"));
    case Kind::FollowsTheEnd:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "終わりの行のあとに続きがあります。"));
    case Kind::BrokenRule:
      return SaveText(
          QT_TRANSLATE_NOOP("SaveTexts", "ゲームの決まりでは起こりえない値があります。"));
    case Kind::ButtonsWrong:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "コマンドボタンの状態が番に合いません。"));
    case Kind::TimerWrong:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "コンピューターの番の状態が番に合いません。"));
    case Kind::NamesNoProvince:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "表示欄の国の名前が正しくありません。"));
    case Kind::UnknownPhrase:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "「%1」という文はありません。"));
    case Kind::PhraseArgumentCount:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "文の引数の数 %1 が正しくありません。"));
    case Kind::BadPhraseArgument:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "文の引数が正しくありません。"));
    case Kind::BadRecord:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "ゲームの記録が正しくありません。"));
  }
  // Reached for Kind::None and for any kind the switch does not name.
  return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "読み込めない内容があります。"));
}

}  // namespace

QString AtLine(int line) {
  return line > 0 ? SaveText(QT_TRANSLATE_NOOP("SaveTexts", "%1 行目：")).arg(line) : QString();
}

// The places are filled by hand instead of with QString::arg, because arg would also replace a
// "%2" that appears inside a value already inserted.
QString SaveProblemText(const SaveProblem& problem) {
  // One pass: a value that holds "%2" itself stays as it is.
  const QString sentence = SentenceFor(problem.kind);
  QString text;
  // Only % followed by a digit from 1 to 9 counts as a place. A % followed by anything else, or at
  // the end of the sentence, is copied as it is.
  for (qsizetype i = 0; i < sentence.size(); ++i) {
    const bool place = sentence[i] == QLatin1Char('%') && i + 1 < sentence.size() &&
                       sentence[i + 1] >= QLatin1Char('1') && sentence[i + 1] <= QLatin1Char('9');
    if (!place) {
      text += sentence[i];
      continue;
    }
    // The ++i skips the digit, and "%2" reads value index 1. For WrongIndex with values
    // {"X","5","3"}, the result is "X", "5" and "3" in the sentence's three places, each one
    // bounded on its own.
    text += BoundedReason(Value(problem, std::size_t(sentence[++i].unicode() - u'1')));
  }
  return text;
}

namespace {

// Gives an empty string for None and for any value the switch does not list. RecordProblemText
// handles None before it gets here.
QString RecordSentence(RecordProblem problem) {
  switch (problem) {
    case RecordProblem::None: break;
    case RecordProblem::NotARecord:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "Tarnel の記録ではありません。"));
    case RecordProblem::OtherVersion:
      return SaveText(
          QT_TRANSLATE_NOOP("SaveTexts", "この版の Tarnel では読めない形式の記録です。"));
    case RecordProblem::BadLine:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "Tarnel が書く記録の行ではありません。"));
    case RecordProblem::CutShort:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "記録が途中で切れています。"));
    case RecordProblem::NotFromStart:
      return SaveText(
          QT_TRANSLATE_NOOP("SaveTexts", "記録がゲームの最初の番から始まっていません。"));
    case RecordProblem::OtherCourse:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "ゲームが記録のとおりに進みません。"));
    case RecordProblem::Over:
      return SaveText(QT_TRANSLATE_NOOP("SaveTexts", "記録のゲームはもう終わっています。"));
  }
  return {};
}

}  // namespace

// With no problem, the detail is the whole text, bounded. Otherwise the sentence is shown, and
// only the English edition appends a non-empty detail in parentheses; the Japanese edition drops
// the detail.
QString RecordProblemText(RecordProblem problem, const std::string& detail) {
  const QString said = QString::fromStdString(detail);
  if (problem == RecordProblem::None) return BoundedReason(said);
  QString text = RecordSentence(problem);
  if (InEnglish() && !said.isEmpty()) text += QStringLiteral(" (") + BoundedReason(said) + ')';
  return text;
}

// The path fills %1 as it is, with no cut to length.
QString NewerSaveQuestion(const QString& path) {
  return QCoreApplication::translate(
             "SaveTexts",
             "前回の続きは新しい版の Tarnel で保存されたもので、この版では遊べません。\n%1\n"
             "このファイルはそのまま残してあります。\n"
             "新しいゲームを始めて、このファイルを新しいゲームで置き換えますか？\n"
             "「いいえ」を選ぶと、ファイルを残したままゲームを終わります。")
      .arg(path);
}

// The two-argument arg fills %1 with whatIsThere and %2 with folder in one pass, so neither can be
// read as a place marker in the other.
QString FolderInTheWayText(const QString& folder, const QString& whatIsThere) {
  return QCoreApplication::translate("SaveTexts",
                                     "ゲームの続きを保存するフォルダーの場所に%1があります。\n%2\n"
                                     "このゲームは保存されません。")
      .arg(whatIsThere, folder);
}

// Only the reason is bounded; the folder is shown in full on the line before it.
QString NoLockText(const QString& folder, const QString& reason) {
  return QCoreApplication::translate(
             "SaveTexts",
             "ゲームの続きを保存するフォルダーを使えませんでした。\n%1\n%2\n"
             "このゲームは保存されず、前回の続きも読み込みません。")
      .arg(BoundedReason(reason), folder);
}

QString AlreadyOpenText() {
  return QCoreApplication::translate(
      "SaveTexts", "Tarnel はすでに開いています。\n開いているウィンドウをお使いください。");
}

// The heading ends with CR LF, so the bounded reason starts a line of its own. SaveFailureNotices
// then adds another CR LF and the path text.
QString SaveFailedText(const QString& reason) {
  return QCoreApplication::translate("SaveTexts", "ゲームの続きを保存できませんでした。\r\n") +
         BoundedReason(reason);
}

QString SaveFailedPathText(const QString& path) {
  return QCoreApplication::translate("SaveTexts", "保存先：") + path;
}

// The reason fills %1 and the path fills %2 in a single pass.
QString LastSaveFailedText(const QString& reason, const QString& path) {
  return QCoreApplication::translate(
             "SaveTexts", "ゲームを終える前に、続きを保存できませんでした。\n%1\n保存先：%2")
      .arg(BoundedReason(reason), path);
}

}  // namespace tarnel::ui
