#include "ui/SaveTexts.h"

namespace tarnel::ui {

QString BoundedReason(const QString& reason) {
  if (reason.size() <= kLongestShownReason) return reason;
  qsizetype cut = kLongestShownReason;
  if (reason[cut - 1].isHighSurrogate()) --cut;  // never half a character
  return reason.left(cut) + QStringLiteral("…");
}

QString NewerSaveQuestion(const QString& path) {
  return QStringLiteral(
             "前回の続きは新しい版の Tarnel で保存されたもので、この版では遊べません。\n%1\n"
             "このファイルはそのまま残してあります。\n"
             "新しいゲームを始めて、このファイルを新しいゲームで置き換えますか？\n"
             "「いいえ」を選ぶと、ファイルを残したままゲームを終わります。")
      .arg(path);
}

QString FolderInTheWayText(const QString& folder, const QString& whatIsThere) {
  return QStringLiteral(
             "ゲームの続きを保存するフォルダーの場所に%1があります。\n%2\n"
             "このゲームは保存されません。")
      .arg(whatIsThere, folder);
}

QString NoLockText(const QString& folder, const QString& reason) {
  return QStringLiteral(
             "ゲームの続きを保存するフォルダーを使えませんでした。\n%1\n%2\n"
             "このゲームは保存されず、前回の続きも読み込みません。")
      .arg(BoundedReason(reason), folder);
}

QString AlreadyOpenText() {
  return QStringLiteral("Tarnel はすでに開いています。\n開いているウィンドウをお使いください。");
}

QString SaveFailedText(const QString& reason) {
  return QStringLiteral("ゲームの続きを保存できませんでした。\r\n") + BoundedReason(reason);
}

QString SaveFailedPathText(const QString& path) { return QStringLiteral("保存先：") + path; }

QString LastSaveFailedText(const QString& reason, const QString& path) {
  return QStringLiteral("ゲームを終える前に、続きを保存できませんでした。\n%1\n保存先：%2")
      .arg(BoundedReason(reason), path);
}

}  // namespace tarnel::ui
