#include "ui/SettingsControl.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <array>

#include "ui/Form1.h"
#include "ui/Pace.h"
#include "ui/SettingsWindow.h"
#include "ui/Style.h"

namespace tarnel::ui {

namespace {

constexpr std::array<Zoom, 4> kZooms = {Zoom::Auto, Zoom::X1, Zoom::X2, Zoom::X3};
constexpr std::array<Pace, 3> kPaces = {Pace::Standard, Pace::Fast, Pace::Fastest};

template <typename T, std::size_t N>
int IndexOf(const std::array<T, N>& values, T value) {
  return int(std::find(values.begin(), values.end(), value) - values.begin());
}

SettingRow ZoomRow(const ZoomInEffect& zoom) {
  SettingRow row;
  row.name = QStringLiteral("画面の大きさ");
  row.choices = {QStringLiteral("自動"), QStringLiteral("1×"), QStringLiteral("2×"),
                 QStringLiteral("3×")};
  row.chosen = IndexOf(kZooms, zoom.chosen);
  if (zoom.fixedByEnvironment) {
    row.enabled = false;
    row.note = QStringLiteral("環境変数 QT_SCALE_FACTOR が大きさを決めています。");
  }
  return row;
}

SettingRow PaceRow(Pace pace) {
  SettingRow row;
  row.name = QStringLiteral("進行速度");
  row.choices = {QStringLiteral("標準"), QStringLiteral("速い"), QStringLiteral("最速")};
  row.chosen = IndexOf(kPaces, pace);
  return row;
}

enum class SettingsKey { Window, Larger, Smaller, Auto };

// Ctrl with the key; Shift may be held (Ctrl++ is Ctrl+Shift+= on most
// keyboards) and the keypad's keys count, Alt may not.
std::optional<SettingsKey> SettingsKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  if (!m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::AltModifier) ||
      m.testFlag(Qt::MetaModifier))
    return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Comma: return SettingsKey::Window;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return SettingsKey::Larger;
    case Qt::Key_Minus: return SettingsKey::Smaller;
    case Qt::Key_0: return SettingsKey::Auto;
    default: return std::nullopt;
  }
}

}  // namespace

int AutoFactorOnPrimaryScreen(int factorNow) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  return AutoZoomFactor(Form1::kClientSize, screen->availableGeometry().size() * factorNow);
}

SettingsControl::SettingsControl(SettingsFile file, ZoomInEffect zoom, Pace pace)
    : file_(std::move(file)), zoom_(zoom), pace_(pace), factorOf_([this](Zoom z) {
        return z == Zoom::Auto ? AutoFactorOnPrimaryScreen(zoom_.factor) : int(z);
      }) {}

SettingsControl::~SettingsControl() { qApp->removeEventFilter(this); }

void SettingsControl::WatchKeys() { qApp->installEventFilter(this); }

void SettingsControl::OpenWindow() {
  if (restarting_) return;
  if (!window_) window_ = std::make_unique<SettingsWindow>();
  if (window_->isOpen()) return;
  if (windowShown_) windowShown_(true);
  const std::optional<std::vector<int>> chosen = window_->Ask({ZoomRow(zoom_), PaceRow(pace_)});
  if (windowShown_) windowShown_(false);
  if (!chosen) return;
  Apply(kZooms[std::size_t(chosen->at(0))], kPaces[std::size_t(chosen->at(1))]);
}

void SettingsControl::StepZoom(int step) {
  if (zoom_.fixedByEnvironment) return;
  const int factor = std::clamp(zoom_.factor + step, 1, kLargestZoom);
  if (factor == zoom_.factor) return;
  Apply(kZooms[std::size_t(factor)], pace_);
}

void SettingsControl::ResetZoom() {
  if (!zoom_.fixedByEnvironment) Apply(Zoom::Auto, pace_);
}

void SettingsControl::Apply(Zoom zoom, Pace pace) {
  if (restarting_) return;
  // Only what the player changed is written: a setting never chosen stays
  // out of the file, and a value from the command line stays this run's.
  GameSettings changed;
  if (zoom != zoom_.chosen && !zoom_.fixedByEnvironment) changed.zoom = zoom;
  if (pace != pace_) changed.pace = pace;
  if (!changed.zoom && !changed.pace) return;
  if (!file_.Write(changed)) TellWriteFailed();
  if (changed.pace) {
    pace_ = pace;
    SetPace(pace);
  }
  if (!changed.zoom) return;
  zoom_.chosen = zoom;
  // 自動 that comes out at the size the windows have now needs no restart.
  if (factorOf_(zoom) == zoom_.factor || !restart_) return;
  restarting_ = true;
  restart_(zoom, pace_);
  restarting_ = false;
}

// The choice still holds for this run; only the next start will not know it.
void SettingsControl::TellWriteFailed() const {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarnel"),
                  QStringLiteral("設定を保存できませんでした。\n%1\nこの設定は今回だけ使います。")
                      .arg(QDir::toNativeSeparators(file_.path())),
                  QMessageBox::Ok);
  box.setObjectName("SettingsNotSaved");
  UsePlainButtons(box);
  box.exec();
}

bool SettingsControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const std::optional<SettingsKey> key = SettingsKeyOf(*static_cast<QKeyEvent*>(event));
  // Only keys meant for a window of the game; the settings window's own
  // keys are its own while it is open.
  if (!key || !qobject_cast<QWidget*>(watched)) return QObject::eventFilter(watched, event);
  if (window_ && window_->isOpen()) return true;
  switch (*key) {
    case SettingsKey::Window: OpenWindow(); break;
    case SettingsKey::Larger: StepZoom(+1); break;
    case SettingsKey::Smaller: StepZoom(-1); break;
    case SettingsKey::Auto: ResetZoom(); break;
  }
  return true;
}

}  // namespace tarnel::ui
