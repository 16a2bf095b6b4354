#include "ui/SettingsControl.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/SystemNames.h"
#include "ui/KeyRouter.h"
#include "ui/MainWindow.h"
#include "ui/Pace.h"
#include "ui/Palette.h"
#include "ui/SettingsWindow.h"
#include "ui/Style.h"
#include "ui/SystemBox.h"

namespace tarnel::ui {

namespace {

constexpr std::array<Zoom, 4> kZooms = {Zoom::Auto, Zoom::X1, Zoom::X2, Zoom::X3};
constexpr std::array<Pace, 3> kPaces = {Pace::Standard, Pace::Fast, Pace::Fastest};
constexpr std::array<Language, 2> kLanguages = {Language::Japanese, Language::English};
constexpr std::array<Opponents, 2> kOpponents = {Opponents::AsSpecified, Opponents::Planning};

template <typename T, std::size_t N>
int IndexOf(const std::array<T, N>& values, T value) {
  return int(std::find(values.begin(), values.end(), value) - values.begin());
}

// The window's texts in the edition's language (their source is Japanese).
QString SettingsText(const char* text) {
  return QCoreApplication::translate("SettingsControl", text);
}

// A row whose name and choices are all the edition's words.
SettingRow WordsRow(const char* name, std::initializer_list<const char*> choices, int chosen) {
  SettingRow row;
  row.name = SettingsText(name);
  for (const char* choice : choices) row.choices << SettingsText(choice);
  row.chosen = chosen;
  return row;
}

SettingRow ZoomRow(const ZoomInEffect& zoom) {
  SettingRow row;
  row.name = SettingsText(QT_TRANSLATE_NOOP("SettingsControl", "画面の大きさ"));
  row.choices = {SettingsText(QT_TRANSLATE_NOOP("SettingsControl", "自動")), QStringLiteral("1×"),
                 QStringLiteral("2×"), QStringLiteral("3×")};
  row.chosen = IndexOf(kZooms, zoom.chosen);
  if (zoom.fixedByEnvironment) {
    row.enabled = false;
    row.note = SettingsText(
        QT_TRANSLATE_NOOP("SettingsControl", "環境変数 QT_SCALE_FACTOR が大きさを決めています。"));
  }
  return row;
}

SettingRow PaceRow(Pace pace) {
  return WordsRow(
      QT_TRANSLATE_NOOP("SettingsControl", "進行速度"),
      {QT_TRANSLATE_NOOP("SettingsControl", "標準"), QT_TRANSLATE_NOOP("SettingsControl", "速い"),
       QT_TRANSLATE_NOOP("SettingsControl", "最速")},
      IndexOf(kPaces, pace));
}

// Each language in its own name, so a player finds their own in either
// edition.
SettingRow LanguageRow(Language language) {
  SettingRow row;
  row.name = SettingsText(QT_TRANSLATE_NOOP("SettingsControl", "言語"));
  row.choices = {QStringLiteral("日本語"), QStringLiteral("English")};
  row.chosen = IndexOf(kLanguages, language);
  return row;
}

// 地名: the provinces' names on the map, shown or hidden.
SettingRow ProvinceNamesRow(bool shown) {
  return WordsRow(QT_TRANSLATE_NOOP("SettingsControl", "地名"),
                  {QT_TRANSLATE_NOOP("SettingsControl", "表示"),
                   QT_TRANSLATE_NOOP("SettingsControl", "非表示")},
                  shown ? 0 : 1);
}

// 配色: the lords' colours as the rules give them, or colours that players
// with a colour vision deficiency tell apart (ui/Palette).
constexpr std::array<Colours, 2> kColourChoices = {Colours::Standard, Colours::Safe};

SettingRow ColoursRow(Colours colours) {
  return WordsRow(QT_TRANSLATE_NOOP("SettingsControl", "配色"),
                  {QT_TRANSLATE_NOOP("SettingsControl", "標準"),
                   QT_TRANSLATE_NOOP("SettingsControl", "色覚に配慮")},
                  IndexOf(kColourChoices, colours));
}

// 原作: the lords as the game has always played them; 手強い: lords that
// plan. A game already begun keeps its opponents; the next new one takes these.
SettingRow OpponentsRow(Opponents opponents) {
  return WordsRow(QT_TRANSLATE_NOOP("SettingsControl", "相手"),
                  {QT_TRANSLATE_NOOP("SettingsControl", "原作"),
                   QT_TRANSLATE_NOOP("SettingsControl", "手強い")},
                  IndexOf(kOpponents, opponents));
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

void TellSettingsSetAside(const QString& setAside) {
  if (setAside.isEmpty()) return;
  // A file that was not settings the game could read: kept for the player,
  // who is told where, and a new one holds the choices.
  ShowSystemBox(QMessageBox::Information,
                SettingsText(QT_TRANSLATE_NOOP("SettingsControl",
                                               "設定ファイルを読めなかったため、%1 に移して、"
                                               "新しい設定ファイルに保存しました。"))
                    .arg(ShownName(setAside)),
                "SettingsSetAside");
}

int AutoFactorOnPrimaryScreen(int factorNow) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  return AutoZoomFactor(MainWindow::kClientSize, screen->availableGeometry().size() * factorNow);
}

SettingsControl::SettingsControl(SettingsFile file, ZoomInEffect zoom, Pace pace, Language language,
                                 Opponents opponents)
    : file_(std::move(file)),
      zoom_(zoom),
      pace_(pace),
      language_(language),
      provinceNames_(file_.Read().provinceNames.value_or(language == Language::English)),
      opponents_(opponents),
      factorOf_([this](Zoom z) {
        return z == Zoom::Auto ? AutoFactorOnPrimaryScreen(zoom_.factor) : int(z);
      }) {}

SettingsControl::~SettingsControl() {
  KeyRouter::Instance().Remove(KeyRouter::Stage::SettingsKeys, this);
}

void SettingsControl::WatchKeys() {
  KeyRouter::Instance().Add(
      KeyRouter::Stage::SettingsKeys, this,
      [this](QObject* watched, QEvent* event) { return HandleKey(watched, event); });
}

void SettingsControl::OpenWindow() {
  if (restarting_) return;
  if (!window_) window_ = std::make_unique<SettingsWindow>();
  if (window_->isOpen()) return;
  if (windowShown_) windowShown_(true);
  const std::optional<std::vector<int>> chosen = window_->Ask(
      {ZoomRow(zoom_), PaceRow(pace_), LanguageRow(language_), ProvinceNamesRow(provinceNames_),
       ColoursRow(CurrentColours()), OpponentsRow(opponents_)});
  if (windowShown_) windowShown_(false);
  if (!chosen) return;
  ApplyColours(kColourChoices[std::size_t(chosen->at(4))]);
  Apply(kZooms[std::size_t(chosen->at(0))], kPaces[std::size_t(chosen->at(1))],
        kLanguages[std::size_t(chosen->at(2))], kOpponents[std::size_t(chosen->at(5))],
        chosen->at(3) == 0);
}

void SettingsControl::StepZoom(int step) {
  if (zoom_.fixedByEnvironment) return;
  const int factor = std::clamp(zoom_.factor + step, 1, kLargestZoom);
  if (factor == zoom_.factor) return;
  Apply(kZooms[std::size_t(factor)], pace_, language_, opponents_);
}

void SettingsControl::ResetZoom() {
  if (!zoom_.fixedByEnvironment) Apply(Zoom::Auto, pace_, language_, opponents_);
}

void SettingsControl::Apply(Zoom zoom, Pace pace, Language language, Opponents opponents,
                            std::optional<bool> provinceNames) {
  if (restarting_) return;
  // Only what the player changed is written: a setting never chosen stays
  // out of the file, and a value from the command line stays this run's.
  GameSettings changed;
  if (zoom != zoom_.chosen && !zoom_.fixedByEnvironment) changed.zoom = zoom;
  if (pace != pace_) changed.pace = pace;
  if (language != language_) changed.language = CodeOf(language);
  if (provinceNames && *provinceNames != provinceNames_) changed.provinceNames = provinceNames;
  if (opponents != opponents_) changed.opponents = opponents;
  if (!changed.zoom && !changed.pace && !changed.language && !changed.provinceNames &&
      !changed.opponents)
    return;
  WriteChoices(changed);
  // The names come and go at once, like the pace.
  if (changed.provinceNames) {
    provinceNames_ = *provinceNames;
    if (namesShown_) namesShown_(provinceNames_);
  }
  if (changed.opponents) {
    opponents_ = opponents;
    if (opponentsChosen_) opponentsChosen_(opponents);
  }
  if (changed.pace) {
    pace_ = pace;
    SetPace(pace);
  }
  if (changed.zoom) zoom_.chosen = zoom;
  const std::optional<Language> newLanguage =
      changed.language ? std::optional(language) : std::nullopt;
  // 自動 that comes out at the size the windows have now needs no restart;
  // another language always does.
  const bool newSize = changed.zoom && factorOf_(zoom) != zoom_.factor;
  if ((!newSize && !newLanguage) || !restart_) return;
  restarting_ = true;
  restart_(zoom_.chosen, pace_, newLanguage);
  restarting_ = false;
}

// A new palette shows at once on every window, and is remembered.
void SettingsControl::ApplyColours(Colours colours) {
  if (colours == CurrentColours()) return;
  GameSettings changed;
  changed.colours = ColoursText(colours);
  WriteChoices(changed);
  UseColours(colours);
}

void SettingsControl::WriteChoices(const GameSettings& changed) const {
  if (!file_.Write(changed)) {
    TellWriteFailed();
    return;
  }
  TellSettingsSetAside(file_.setAside());
}

// The choice still holds for this run; only the next start will not know it.
void SettingsControl::TellWriteFailed() const {
  ShowSystemBox(QMessageBox::Warning,
                SettingsText(QT_TRANSLATE_NOOP(
                                 "SettingsControl",
                                 "設定を保存できませんでした。\n%1\nこの設定は今回だけ使います。"))
                    .arg(QDir::toNativeSeparators(file_.path())),
                "SettingsNotSaved");
}

bool SettingsControl::HandleKey(QObject* watched, QEvent* event) {
  const std::optional<SettingsKey> key = SettingsKeyOf(*static_cast<QKeyEvent*>(event));
  // Only keys meant for a window of the game; the settings window's own
  // keys are its own while it is open.
  if (!key || !qobject_cast<QWidget*>(watched)) return false;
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
