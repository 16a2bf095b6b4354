#pragma once
// What a screen reader hears of the game: a name and a description for
// every control that shows or does something, and the roles Qt cannot
// guess by itself. Province icons and the clickable pictures and names act
// as buttons (their press action is a left click, a province icon's menu
// action a right click; every press is carried out just after the reader
// has its answer, so a window it opens never keeps the reader waiting);
// the frames, panels and corner squares are
// decoration and are reported as not visible, so the reader skips them.
// The names that change with the game (province icons, the year, the
// panel's values, portraits) are set by the windows as they change.

#include <QString>
#include <QStringList>

class QWidget;

namespace tarnel::ui {

// Once per program, before the first window exists; later calls do nothing.
void InstallAccessibleRoles();

// The fixed names and descriptions of each window's controls, found by
// their names in the layout.
void DescribeMainWindow(QWidget& mainWindow);
void DescribeLordSelection(QWidget& lordSelection);
void DescribeChooser(QWidget& personChooser);
void DescribeSplash(QWidget& splash);
void DescribeMessageWindow(QWidget& messageWindow);

// A province icon's name from its tooltip (name, "：", soldiers) and its
// owner: "魏、曹操、兵 20"; a neutral province's owner is "空き国", and an
// unknown owner (empty) is left out.
QString ProvinceIconName(const QString& tooltip, const QString& ownerName);
// A province icon's description: its neighbours, then how it is used
// ("隣：洛陽、許昌、寿春。" and the keys and clicks).
QString ProvinceIconDescription(const QStringList& neighbours);
// What a screen reader is told when the turn passes to the player:
// "210年春、魏の番です。"
QString PlayersTurnText(const QString& year, const QString& season, const QString& province);
// A status panel value with its caption: "産 20". index 0..6.
QString PanelValueName(int index, const QString& value);
// The readable form of a text with line breaks: one line, every break and
// run of spaces (full-width padding too) one space, none at either end.
QString SpokenText(const QString& text);

}  // namespace tarnel::ui
