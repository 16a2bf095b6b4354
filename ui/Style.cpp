/*
 * Builds the shared look of the game's windows. It covers the font setup, the window and frame
 * colours, ShapeWidget's drawing and ClickLabel's click reporting. MakeLabel puts these together
 * for a label at an exact pixel rect. RegisterFontSubstitutions is to run once the QApplication
 * exists, before any GameFont is laid out.
 */
#include "ui/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace tarnel::ui {

namespace {
const QString kGameFamily = QStringLiteral("ＭＳ Ｐゴシック");
}

void RegisterFontSubstitutions() {
  // One fallback chain serves both the full-width and the ASCII spelling of the family.
  const QStringList chain{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(kGameFamily, chain);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), chain);
}

// 96 / 72 gives 4/3 pixels a point: 9 pt → 12 px, 14.25 → 19.
int PointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont GameFont(double points, bool bold) {
  QFont font(kGameFamily);
  // A pixel size ignores the screen's dpi, so the layout's pixel rects always fit the text.
  font.setPixelSize(PointsToPixels(points));
  font.setBold(bold);
  // Lets Qt fall back to some sans-serif face when neither substitute is installed.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont DefaultFont() { return GameFont(9.0); }

// Qt offers no title-bar colour of its own. The highlight of the active
// palette follows the system's accent just as the title bar does on the
// desktops we run on, so the frames take that.
QColor ActiveCaptionColor() {
  return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

void ApplyWindowBackground(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, kWindowBackground);
  window->setPalette(palette);
  // Without auto-fill the palette's window colour is never painted behind the children.
  window->setAutoFillBackground(true);
}

ShapeWidget::ShapeWidget(QWidget* parent, const QString& name, QRect rect,
                         std::optional<QColor> fill, QColor border, int borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(rect);
}

void ShapeWidget::setFill(std::optional<QColor> fill) {
  fill_ = fill;
  update();
}

void ShapeWidget::setBorder(QColor color, int width) {
  border_ = color;
  borderWidth_ = width;
  update();
}

void ShapeWidget::setShown(bool shown) {
  // No repaint when nothing changes.
  if (shown_ == shown) return;
  shown_ = shown;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  const QRect r = rect();
  // The fill goes first, so the border bands are drawn over it.
  if (fill_) painter.fillRect(r, *fill_);
  const int w = borderWidth_;
  if (w <= 0) return;
  // Four bands inside the bounds: a thick border never spills onto neighbours.
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), border_);
  // r.bottom() is the last row, so with height 17 and w 2 the band covers rows 15 and 16.
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border_);
  painter.fillRect(QRect(r.left(), r.top(), w, r.height()), border_);
  painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border_);
}

ShapeWidget* MakeCornerSquare(QWidget* parent, const QString& name, QPoint topLeft) {
  return new ShapeWidget(parent, name, QRect(topLeft, QSize(17, 17)), std::nullopt, kFrameRed, 2);
}

ShapeWidget* MakePanel(QWidget* parent, const QString& name, QRect rect) {
  return new ShapeWidget(parent, name, rect, kPanelWhite, kFrameRed, 2);
}

ShapeWidget* MakeOuterFrame(QWidget* parent, const QString& name, QRect rect) {
  // The colour is read once, here; a later palette change does not reach a frame already made.
  return new ShapeWidget(parent, name, rect, std::nullopt, ActiveCaptionColor(), 4);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  click_.Press(event);
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Decided before the base handler runs; the signal comes only after the label's own release
  // handling.
  const bool click = click_.Release(event, rect());
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

void SetLabelTextColor(QLabel* label, QColor color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

ClickLabel* MakeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text,
                      const LabelLook& look) {
  auto* label = new ClickLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setTextFormat(Qt::PlainText);
  label->setFont(look.font);
  label->setAlignment(look.alignment);
  label->setWordWrap(look.wordWrap);
  // Margin, indent and contents margins are all zeroed, so the text starts at the rect's edge.
  label->setMargin(0);
  label->setIndent(0);
  label->setContentsMargins(0, 0, 0, 0);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, look.text);
  if (look.background) palette.setColor(QPalette::Window, *look.background);
  label->setPalette(palette);
  // Auto-fill only with a background; otherwise the label stays transparent over the panel.
  label->setAutoFillBackground(look.background.has_value());
  label->setText(ToDisplayText(text));
  return label;
}

void UsePlainButtons(QMessageBox& box) {
  // An empty icon replaces whatever the style put on each button.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

QString ToDisplayText(const QString& text) {
  QString shown = text;
  // CR LF must go first; replacing lone CRs first would turn each CR LF into two line breaks.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar('\r'), QChar('\n'));
  return shown;
}

}  // namespace tarnel::ui
