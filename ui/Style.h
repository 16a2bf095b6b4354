#pragma once
// The look every window of the game shares: the Gothic font requested by its
// Windows name, the colours of backgrounds, frames and texts, and the small
// decorative shapes (corner squares, white panels, outer frames).

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMetaMethod>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

#include "ui/ClickTracker.h"

class QMessageBox;

namespace tarnel::ui {

// The windows ask for "ＭＳ Ｐゴシック" by name; fontconfig knows no such
// family, so map it to IPAPGothic, then Noto Sans CJK JP. Call once, right
// after the QApplication exists.
void RegisterFontSubstitutions();

// "ＭＳ Ｐゴシック" at the given point size, as a pixel size computed at
// 96 dpi, so every window keeps its pixel layout on any screen
// (14.25 pt → 19 px, 9.75 → 13, 11.25 → 15, 12 → 16, 15.75 → 21).
QFont GameFont(double points, bool bold = false);
// Pixel size of a point size at 96 dpi, rounded to the nearest pixel.
int PointsToPixels(double points);
// The font of controls that name none (captions, buttons, the chronicle).
QFont DefaultFont();

inline const QColor kWindowBackground{255, 255, 192};
inline const QColor kFrameRed{192, 0, 0};
inline const QColor kTextBlue{0, 0, 192};
inline const QColor kPanelWhite{255, 255, 255};
inline const QColor kGreyText{128, 128, 128};

// The colour of an active window's title bar, used by the outer frames of
// the borderless windows.
QColor ActiveCaptionColor();

// Paints the window background colour behind all children.
void ApplyWindowBackground(QWidget* window);

// A rectangle with an optional fill and a border drawn inside its bounds.
// It never takes mouse presses, so what lies behind it stays clickable.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(QWidget* parent, const QString& name, QRect rect, std::optional<QColor> fill,
              QColor border, int borderWidth);
  void setFill(std::optional<QColor> fill);
  void setBorder(QColor color, int width);
  // Shown or hidden by painting or not: cheaper than hiding the widget,
  // which makes Qt rework the stacking of every sibling.
  void setShown(bool shown);
  bool shown() const { return shown_; }
  std::optional<QColor> fill() const { return fill_; }
  QColor border() const { return border_; }
  int borderWidth() const { return borderWidth_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::optional<QColor> fill_;
  QColor border_;
  int borderWidth_;
  bool shown_ = true;
};

// The 17×17 corner square: 2-px red border, no fill.
ShapeWidget* MakeCornerSquare(QWidget* parent, const QString& name, QPoint topLeft);
// A white panel with a 2-px red border.
ShapeWidget* MakePanel(QWidget* parent, const QString& name, QRect rect);
// The 4-px outer frame of a borderless window, in the active caption colour.
ShapeWidget* MakeOuterFrame(QWidget* parent, const QString& name, QRect rect);

// A plain-text label that reports a left click (press and release on it).
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr);
  // Whether a click does anything here (something listens to clicked).
  bool clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked));
  }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ClickTracker click_;
};

struct LabelLook {
  QFont font;
  QColor text = Qt::black;
  std::optional<QColor> background;  // none: transparent
  Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
  bool wordWrap = true;
};

// A label at its exact pixel rect; plain text (never rich text), no margins.
ClickLabel* MakeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text,
                      const LabelLook& look);
void SetLabelTextColor(QLabel* label, QColor color);

// System message boxes (the quit and export questions, the demo notice)
// show plain text buttons like the game's own windows, without the icons a
// desktop style may put on them. Call once the box has its buttons.
void UsePlainButtons(QMessageBox& box);

// Texts from the rules end lines with CR LF; a label breaks on LF.
QString ToDisplayText(const QString& text);

}  // namespace tarnel::ui
