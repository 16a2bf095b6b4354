// The system message boxes (the demo notice, the quit and export questions)
// keep plain text buttons, like the game's own windows, also under a
// desktop style that decorates dialog buttons with icons.

#include <QAbstractButton>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>

#include "MainWindowFixture.h"
#include "ui/LordSelection.h"

namespace tarnel::ui::testing {
namespace {

// GNOME's and KDE's styles put icons (ticks, crosses, coloured balls) on
// the buttons of dialogs; the offscreen platform's style does not.
class IconsOnDialogButtons final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

class DesktopStyleWithButtonIcons {
 public:
  DesktopStyleWithButtonIcons() {
    QApplication::setStyle(new IconsOnDialogButtons(QStyleFactory::create(before_)));
  }
  ~DesktopStyleWithButtonIcons() { QApplication::setStyle(before_); }

 private:
  QString before_ = QApplication::style()->name();
};

struct Box {
  QString name;
  int buttons = 0;
  int buttonsWithIcons = 0;
};

// Notes the next box to come up and answers it with `answer`.
void NoteAndAnswerNextBox(QMessageBox::StandardButton answer, std::vector<Box>* seen) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(2);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->deleteLater();
    Box noted{box->objectName()};
    for (QAbstractButton* button : box->buttons()) {
      ++noted.buttons;
      noted.buttonsWithIcons += !button->icon().isNull();
    }
    seen->push_back(noted);
    box->button(answer)->click();
  });
  poll->start();
}

TEST_F(MainWindowTest, SystemBoxesShowNoIconsOnTheirButtons) {
  const DesktopStyleWithButtonIcons style;
  // The style does decorate an ordinary box: the check below can fail.
  {
    QMessageBox plain(QMessageBox::NoIcon, "t", "x", QMessageBox::Yes | QMessageBox::No);
    ASSERT_FALSE(plain.button(QMessageBox::Yes)->icon().isNull());
  }
  std::vector<Box> seen;
  LordSelection selection;
  QObject::connect(&selection, &ModalWindow::opened, &selection, [&] {
    QTimer::singleShot(0, &selection, [&] {
      NoteAndAnswerNextBox(QMessageBox::No, &seen);
      selection.close();  // the quit question; No keeps the selection
      NoteAndAnswerNextBox(QMessageBox::Ok, &seen);
      SendKey(&selection, Qt::Key_Return, Qt::ControlModifier);  // the demo notice
    });
  });
  EXPECT_EQ(selection.Select({}), LordSelection::kDemo);

  StartAsLordOneOnItsTurn();
  NoteAndAnswerNextBox(QMessageBox::No, &seen);
  EXPECT_FALSE(view->AskExport());

  ASSERT_EQ(seen.size(), 3u);
  for (const Box& box : seen) {
    EXPECT_GT(box.buttons, 0) << box.name.toStdString();
    EXPECT_EQ(box.buttonsWithIcons, 0) << box.name.toStdString();
  }
  EXPECT_EQ(seen[0].name, "QuitQuestion");
  EXPECT_EQ(seen[1].name, "DemoNotice");
  EXPECT_EQ(seen[2].name, "ExportQuestion");
}

}  // namespace
}  // namespace tarnel::ui::testing
