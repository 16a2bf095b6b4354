/*
 * Gives the game's windows and controls to screen readers through a Qt accessibility factory and
 * through fixed names and descriptions. InstallAccessibleRoles registers GameAccessibleFactory,
 * and Qt then asks it for an interface object by object. It chooses the interface class by the
 * object's type, and for buttons also by the window that holds them. Every press a reader requests
 * goes through PressLater, which runs it after the reader has its answer and only if the widget
 * still takes presses then. The Describe functions find controls by object name and set their
 * names and descriptions, and the text helpers build the names that windows set as the game
 * changes.
 */
#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <type_traits>

#include "commands/CommandTable.h"
#include "ui/Edition.h"
#include "ui/MainWindow.h"
#include "ui/MessageWindow.h"
#include "ui/ModalWindow.h"
#include "ui/Pixels.h"
#include "ui/Style.h"
#include "world/Scenario.h"

namespace tarnel::ui {

namespace {

// Long forms of the status panel's one- and two-character captions.
constexpr std::array<const char*, 7> kPanelCaptions = {
    QT_TRANSLATE_NOOP("Accessibility", "産"),  QT_TRANSLATE_NOOP("Accessibility", "城街"),
    QT_TRANSLATE_NOOP("Accessibility", "糧"),  QT_TRANSLATE_NOOP("Accessibility", "金"),
    QT_TRANSLATE_NOOP("Accessibility", "兵"),  QT_TRANSLATE_NOOP("Accessibility", "訓練"),
    QT_TRANSLATE_NOOP("Accessibility", "武備")};
// Entry i here and entry i of kPanelCaptions belong to the same status value, Label9_i in
// DescribeMainWindow. QT_TRANSLATE_NOOP only marks the strings for the translation tools; U
// translates them when they are used.
constexpr std::array<const char*, 7> kPanelMeanings = {
    QT_TRANSLATE_NOOP("Accessibility", "番の国の産（耕地）"),
    QT_TRANSLATE_NOOP("Accessibility", "番の国の城街"),
    QT_TRANSLATE_NOOP("Accessibility", "番の国の糧"),
    QT_TRANSLATE_NOOP("Accessibility", "番の国の金"),
    QT_TRANSLATE_NOOP("Accessibility", "番の国の兵"),
    QT_TRANSLATE_NOOP("Accessibility", "番の国の訓練"),
    QT_TRANSLATE_NOOP("Accessibility", "番の国の武備")};

// A window that another window blocks takes no presses, from a reader
// neither: the game would otherwise hear a click in the middle of a turn.
bool TakesPresses(const QWidget* widget) {
  // With no modal window up, any enabled and visible widget takes presses. With one up, only
  // widgets whose top-level window is that modal window do: a chooser's button counts, but a
  // command button of the main window behind it does not.
  const QWidget* modal = QApplication::activeModalWidget();
  return widget->isEnabled() && widget->isVisible() && (!modal || modal == widget->window());
}

// A reader's press is answered at once and carried out afterwards, from the
// event loop: a press that opens the chooser or a message would otherwise
// keep the reader waiting for its answer for as long as that window is up,
// unable to read it.
void PressLater(QWidget* widget, std::function<void()> press) {
  // A zero-time single shot runs from the event loop after doAction has returned. Passing widget
  // as the context object drops the call if the widget is destroyed first. TakesPresses is checked
  // again at run time, because a modal window may have opened or the widget been hidden since the
  // request.
  QTimer::singleShot(0, widget, [widget, press = std::move(press)] {
    if (TakesPresses(widget)) press();
  });
}

// The game's push buttons (commands, Cancel, OK), pressed as above.
class ButtonAccessible final : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    // The caption is used only when the base class reports no name. SpokenText flattens a caption
    // that holds line breaks into one line.
    if (t == QAccessible::Name && text.isEmpty()) text = SpokenText(button()->text());
    return text;
  }
  // Only press and focus are offered, and keyBindingsForAction reports no key for either action.
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& action) override {
    // A press ends in click(), so the button's clicked signal fires as it does for a mouse click.
    // The focus action, and any other, goes to the base class.
    if (action == pressAction())
      PressLater(button(), [b = button()] { b->click(); });
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The static_cast holds because GameAccessibleFactory builds this class only for a
  // QAbstractButton.
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The frames, panels, corner squares, bars and the turn marker.
class Decoration final : public QAccessibleWidget {
 public:
  explicit Decoration(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Only the invisible flag changes; the Graphic role and the rest of the base state stay as
    // they are.
    s.invisible = true;
    return s;
  }
};

class ProvinceIconAccessible final : public QAccessibleWidget {
 public:
  explicit ProvinceIconAccessible(ProvinceIcon* icon)
      : QAccessibleWidget(icon, QAccessible::Button) {}
  // The keyboard's cursor stands on provinces, though a click never focuses one.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
  }
  // Press stands for a left click, and the menu action for MouseButton::Other. The icon's pressed
  // signal carries its index and that button, as a mouse press would.
  QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
  void doAction(const QString& action) override {
    auto* icon = static_cast<ProvinceIcon*>(widget());
    // Any other action name is ignored without a press.
    if (action != pressAction() && action != showMenuAction()) return;
    const MouseButton button = action == pressAction() ? MouseButton::Left : MouseButton::Other;
    PressLater(icon, [icon, button] { emit icon->pressed(icon->index(), button); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// PortraitLabel and ClickLabel: a button where a click does something,
// else a picture or a text.
template <typename Label>
class ClickableAccessible final : public QAccessibleWidget {
 public:
  // passive_ is the role reported while the label is not clickable: Graphic for portraits and
  // StaticText for ClickLabel, as the factory passes them.
  ClickableAccessible(Label* label, QAccessible::Role passive)
      : QAccessibleWidget(label), passive_(passive) {}
  QAccessible::Role role() const override {
    // The role is computed on every query, so a label that becomes clickable later is reported as
    // a button from then on.
    return label()->clickable() ? QAccessible::Button : passive_;
  }
  // A portrait without a picture (nobody, or no battle yet) shows nothing.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // The check is compiled only for PortraitLabel. Using |= keeps the flag set if the base state
    // already marked the label invisible.
    if constexpr (std::is_same_v<Label, PortraitLabel>) s.invisible |= label()->isEmpty();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    // The text fallback is compiled only for labels derived from QLabel; any other Label type
    // keeps the base text.
    if constexpr (std::is_base_of_v<QLabel, Label>) {
      if (t == QAccessible::Name && text.isEmpty()) text = SpokenText(label()->text());
    }
    return text;
  }
  QStringList actionNames() const override {
    // A label that is not clickable offers no action. doAction checks clickable() again, because
    // the label can change between the listing and the request.
    return label()->clickable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && label()->clickable())
      PressLater(label(), [l = label()] { emit l->clicked(); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  Label* label() const { return static_cast<Label*>(widget()); }
  QAccessible::Role passive_;
};

// The windows say what kind of window they are: the main window a frame,
// the modal ones dialogs, and the message window an alert, which a screen
// reader reads out by itself when it appears.
QAccessible::Role WindowRole(const QWidget* window) {
  // The factory calls this only for MainWindow or ModalWindow, so Dialog covers every ModalWindow
  // except a MessageWindow.
  if (qobject_cast<const MainWindow*>(window)) return QAccessible::Window;
  if (qobject_cast<const MessageWindow*>(window)) return QAccessible::AlertMessage;
  return QAccessible::Dialog;
}

// Qt calls this for each object that needs an interface, and a nullptr return leaves that object
// to Qt's own interfaces. The tests run in order and the first match wins, so a matching window is
// handled before any of the widget kinds below.
QAccessibleInterface* GameAccessibleFactory(const QString&, QObject* object) {
  if (auto* window = qobject_cast<QWidget*>(object);
      window && (qobject_cast<MainWindow*>(window) || qobject_cast<ModalWindow*>(window)))
    return new QAccessibleWidget(window, WindowRole(window));
  if (auto* icon = qobject_cast<ProvinceIcon*>(object)) return new ProvinceIconAccessible(icon);
  // A button gets the game's press handling only when its top-level window is the main window or a
  // ModalWindow.
  if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    const QWidget* window = button->window();
    if (qobject_cast<const MainWindow*>(window) || qobject_cast<const ModalWindow*>(window))
      return new ButtonAccessible(button);
    return nullptr;  // a system box's: Qt's own
  }
  if (auto* picture = qobject_cast<PortraitLabel*>(object))
    return new ClickableAccessible<PortraitLabel>(picture, QAccessible::Graphic);
  if (auto* label = qobject_cast<ClickLabel*>(object))
    return new ClickableAccessible<ClickLabel>(label, QAccessible::StaticText);
  // Any object that matches none of these tests gets nullptr and keeps Qt's default interface.
  if (auto* shape = dynamic_cast<ShapeWidget*>(object))
    return new Decoration(shape);  // FocusMark too
  return nullptr;
}

// One entry per control: its object name, an optional fixed name and a description. An empty
// description leaves the control's description as it is.
struct Described {
  const char* control;
  QString name;  // empty: the control's own text stays its name
  QString description;
};

void Describe(QWidget& window, std::initializer_list<Described> controls) {
  for (const Described& c : controls) {
    // findChild searches only descendants, so the window is matched against its own object name
    // first, as "Form1" names the main window itself.
    QWidget* widget = window.objectName() == QLatin1String(c.control)
                          ? &window
                          : window.findChild<QWidget*>(QLatin1String(c.control));
    // A control that is not in the layout is skipped without notice.
    if (!widget) continue;
    if (!c.name.isEmpty()) widget->setAccessibleName(c.name);
    if (!c.description.isEmpty()) widget->setAccessibleDescription(c.description);
  }
}

// Translates under the "Accessibility" context, the same context the QT_TRANSLATE_NOOP marks use,
// so the marked strings are found.
QString U(const char* text) { return QCoreApplication::translate("Accessibility", text); }

}  // namespace

void InstallAccessibleRoles() {
  // The static flag makes every call after the first return before the factory is installed a
  // second time.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(GameAccessibleFactory);
}

QString SpokenText(const QString& text) {
  // Line breaks and runs of spaces, full-width ones included, become one space.
  return text.simplified();
}

QString ProvinceIconName(const QString& tooltip, const QString& ownerName) {
  // The split is at the first full-width colon. A tooltip without one is all name and has no
  // soldier count, so "魏" with owner "曹操" gives "魏、曹操".
  const int colon = tooltip.indexOf(QChar(0xFF1A));  // "："
  const QString name = (colon < 0 ? tooltip : tooltip.left(colon)).trimmed();
  const QString soldiers = colon < 0 ? QString() : tooltip.mid(colon + 1).trimmed();
  // The name always comes first, even when it is empty; an empty owner or an empty soldier count
  // is left out of the list.
  QStringList parts{name};
  if (!ownerName.isEmpty()) parts << ownerName;
  if (!soldiers.isEmpty()) parts << QCoreApplication::translate("Accessibility", "兵 ") + soldiers;
  return parts.join(QCoreApplication::translate("Accessibility", "、"));
}

QString ProvinceIconDescription(const QStringList& neighbours) {
  // An empty neighbour list still produces the "隣：" sentence, with nothing between the colon and
  // the full stop.
  return QCoreApplication::translate("Accessibility", "隣：%1。")
             .arg(neighbours.join(QCoreApplication::translate("Accessibility", "、"))) +
         QCoreApplication::translate("Accessibility",
                                     "国。左クリックで進軍、右クリックで国の様子。");
}

QString PlayersTurnText(const QString& year, const QString& season, const QString& province) {
  // The three-argument arg fills %1, %2 and %3 in one pass, so a '%' inside a value is never
  // replaced again. Only the province is trimmed; the year and season are used as given.
  return QCoreApplication::translate("Accessibility", "%1年%2、%3の番です。")
      .arg(year, season, province.trimmed());
}

QString PanelValueName(int index, const QString& value) {
  // An index outside 0..6 returns the value without a caption: PanelValueName(7, "20") gives "20",
  // and index 0 gives caption 0, a space, then "20".
  if (index < 0 || index >= int(kPanelCaptions.size())) return value;
  return U(kPanelCaptions[std::size_t(index)]) + ' ' + value;
}

void DescribeMainWindow(QWidget& mainWindow) {
  Describe(mainWindow,
           {{"Form1", {}, QCoreApplication::translate("Accessibility", "地図と命令の画面")},
            {"List1", QCoreApplication::translate("Accessibility", "年表"),
             QCoreApplication::translate("Accessibility",
                                         "出来事の記録。Ctrl+L で表示と非表示、Ctrl+P で保存。")},
            {"Image1_0", QCoreApplication::translate("Accessibility", "説明書"),
             QCoreApplication::translate("Accessibility", "説明書のページを開きます。")},
            {"Image1_1", QStringLiteral("kelto soft"),
             QCoreApplication::translate("Accessibility", "作者のページを開きます。")},
            {"Label7", {}, QCoreApplication::translate("Accessibility", "年")},
            {"Label8", {}, QCoreApplication::translate("Accessibility", "季節")},
            {"Label11", {}, QCoreApplication::translate("Accessibility", "番の国")},
            {"Label12", {}, QCoreApplication::translate("Accessibility", "番の国の君主")},
            {"ImageK_0", {}, QCoreApplication::translate("Accessibility", "番の国の君主の顔")},
            {"LabelKUNI", {}, QCoreApplication::translate("Accessibility", "攻められている国")},
            {"Label2", {}, QCoreApplication::translate("Accessibility", "攻める側")},
            {"Label3", {}, QCoreApplication::translate("Accessibility", "守る側")},
            {"ImageK_2", {}, QCoreApplication::translate("Accessibility", "攻める側の大将の顔")},
            {"ImageK_3", {}, QCoreApplication::translate("Accessibility", "守る側の大将の顔")}});
  // Command button Command1_k takes its name and its description from kDomesticCommands[k].
  for (int k = 0; k < kCommandCount; ++k) {
    if (auto* button = mainWindow.findChild<QWidget*>(QStringLiteral("Command1_%1").arg(k))) {
      button->setAccessibleName(U(kDomesticCommands[std::size_t(k)].spokenName));
      button->setAccessibleDescription(U(kDomesticCommands[std::size_t(k)].meaning));
    }
  }
  for (int i = 0; i < 7; ++i) {
    if (auto* value = mainWindow.findChild<QWidget*>(QStringLiteral("Label9_%1").arg(i))) {
      // Each value starts as "--" behind its caption until the window sets the real figure through
      // PanelValueName.
      value->setAccessibleName(PanelValueName(i, QStringLiteral("--")));
      value->setAccessibleDescription(U(kPanelMeanings[std::size_t(i)]));
    }
    if (auto* caption = mainWindow.findChild<QWidget*>(QStringLiteral("Label10_%1").arg(i)))
      caption->setAccessibleDescription(QCoreApplication::translate("Accessibility", "見出し"));
  }
  // Only a description is set here; the icons' names come from ProvinceIconName as the map
  // changes.
  for (int i = 0; i < kProvinces; ++i) {
    if (auto* icon = mainWindow.findChild<QWidget*>(QStringLiteral("Command2_%1").arg(i)))
      icon->setAccessibleDescription(QCoreApplication::translate(
          "Accessibility", "国。左クリックで進軍、右クリックで国の様子。"));
  }
}

void DescribeLordSelection(QWidget& lordSelection) {
  Describe(lordSelection,
           {{"Form2",
             {},
             QCoreApplication::translate("Accessibility",
                                         "担当する英雄を選ぶ画面。Ctrl+Enter でデモモード。")},
            {"Label3", {}, QCoreApplication::translate("Accessibility", "問い")}});
  // Picture i and name label i stand for choice i; the name comes from OpeningLordName(i + 1), so
  // choices 0..2 read lords 1..3.
  for (int i = 0; i < 3; ++i) {
    const QString choose =
        QCoreApplication::translate("Accessibility", "クリックでこの英雄を選びます。");
    if (auto* face = lordSelection.findChild<QWidget*>(QStringLiteral("Image1_%1").arg(i))) {
      face->setAccessibleName(ShownPersonName(OpeningLordName(i + 1)));  // romanised when shown
      face->setAccessibleDescription(choose);
    }
    if (auto* name = lordSelection.findChild<QWidget*>(QStringLiteral("Label2_%1").arg(i)))
      name->setAccessibleDescription(choose);
  }
}

void DescribeChooser(QWidget& personChooser) {
  Describe(
      personChooser,
      {{"Form3", QCoreApplication::translate("Accessibility", "人物の選択"),
        QCoreApplication::translate("Accessibility",
                                    "実行する人物を選ぶ窓。F1 から F11 で選びます。")},
       {"Label4", {}, QCoreApplication::translate("Accessibility", "問い")},
       {"Command1", {}, QCoreApplication::translate("Accessibility", "誰も選ばずに戻ります。")}});
  // Slot k is told key F(k+1), so slot 0 gives F1 and slot 10 gives F11. Its picture and its name
  // label get the same description.
  for (int k = 0; k < 11; ++k) {
    const QString key =
        QCoreApplication::translate("Accessibility", "F%1 でこの人物を選びます。").arg(k + 1);
    for (const char* control : {"Image1_%1", "Label2_%1"})
      if (auto* slot = personChooser.findChild<QWidget*>(QString::fromLatin1(control).arg(k)))
        slot->setAccessibleDescription(key);
  }
}

void DescribeSplash(QWidget& splash) {
  Describe(splash, {{"Form4", QStringLiteral("Tarnel"),
                     QCoreApplication::translate("Accessibility", "題字の画面")},
                    {"Image1", QStringLiteral("Tarnel"),
                     QCoreApplication::translate("Accessibility", "題字")},
                    {"Image2", QCoreApplication::translate("Accessibility", "Tarnel のアイコン"),
                     QCoreApplication::translate("Accessibility", "飾り")},
                    {"Label1", {}, QCoreApplication::translate("Accessibility", "作者")}});
}

void DescribeMessageWindow(QWidget& messageWindow) {
  Describe(messageWindow,
           {{"Form5", QCoreApplication::translate("Accessibility", "メッセージ"), {}},
            {"LabelMsg", {}, QCoreApplication::translate("Accessibility", "メッセージ")},
            {"ImageK", {}, QCoreApplication::translate("Accessibility", "知らせの人物の顔")},
            {"Image2", QCoreApplication::translate("Accessibility", "Tarnel のアイコン"),
             QCoreApplication::translate("Accessibility", "飾り")},
            {"Command1", QStringLiteral("OK"),
             QCoreApplication::translate("Accessibility", "メッセージを閉じます。")}});
}

}  // namespace tarnel::ui
