#pragma once
// The player's settings while the game runs: the settings window (Ctrl+,
// from every window of the game, or the main window's context menu), the
// zoom keys (Ctrl+= and Ctrl++ one step larger, Ctrl+- one smaller, Ctrl+0
// back to 自動) and what a choice does. The pace and the names on the map
// apply at once; a zoom that changes the windows' size asks for a restart,
// since Qt reads its scale factor once, at start-up, and so does another
// language (every window's texts are set as it is made). Each choice is
// written to the settings file when the player makes it, and only then.

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

#include "platform/Settings.h"
#include "ui/Edition.h"
#include "ui/Palette.h"

class QWidget;

namespace tarnel::ui {

class SettingsWindow;

// The zoom the program was started at.
struct ZoomInEffect {
  Zoom chosen = Zoom::Auto;  // the choice that gave it (settings, command line)
  int factor = 1;  // the whole number the windows are drawn at
  // The user's QT_SCALE_FACTOR decides the size: the zoom cannot be chosen.
  bool fixedByEnvironment = false;
};

class SettingsControl : public QObject {
  Q_OBJECT

 public:
  // Starts the program again at `zoom`, keeping the game; the pace goes
  // along, and the language when it is a new one. Tests record it instead
  // of starting a process.
  using RestartFn = std::function<void(Zoom zoom, Pace pace, std::optional<Language> newLanguage)>;
  // The factor a zoom gives on this screen (自動 measures the screen).
  using FactorFn = std::function<int(Zoom zoom)>;

  // The edition in use is `language` (the current one unless a test says).
  SettingsControl(SettingsFile file, ZoomInEffect zoom, Pace pace,
                  Language language = CurrentLanguage(),
                  Opponents opponents = Opponents::AsSpecified);
  ~SettingsControl() override;

  void SetRestart(RestartFn restart) { restart_ = std::move(restart); }
  void SetFactorOf(FactorFn factorOf) { factorOf_ = std::move(factorOf); }
  // Told true when the settings window opens and false when it closes (the
  // main window holds the computer's turns meanwhile).
  void SetWindowShown(std::function<void(bool)> shown) { windowShown_ = std::move(shown); }
  // Where a new choice of 地名 goes (the main window), applied at once.
  void SetProvinceNamesShown(std::function<void(bool)> shown) { namesShown_ = std::move(shown); }
  // Told the opponents the player chose, as he chooses them (a game not yet
  // begun, at the lord selection say, takes them).
  void SetOpponentsChosen(std::function<void(Opponents)> chosen) {
    opponentsChosen_ = std::move(chosen);
  }
  // Takes the settings keys of every window (the key router's second stage).
  void WatchKeys();

  // The settings window; applies what the player chose with OK.
  void OpenWindow();
  // One zoom step larger (+1) or smaller (-1) than the windows are now.
  void StepZoom(int step);
  void ResetZoom();

  Zoom zoom() const { return zoom_.chosen; }
  Pace pace() const { return pace_; }
  Language language() const { return language_; }
  // Whether the map names its provinces: the player's choice, else shown in
  // the English edition and hidden in the Japanese one.
  bool provinceNames() const { return provinceNames_; }
  // The opponents of the next new game.
  Opponents opponents() const { return opponents_; }
  SettingsWindow* window() const { return window_.get(); }

 private:
  bool HandleKey(QObject* watched, QEvent* event);
  void Apply(Zoom zoom, Pace pace, Language language, Opponents opponents,
             std::optional<bool> provinceNames = std::nullopt);
  void ApplyColours(Colours colours);
  // Writes the choices; tells the player of a failure or of a file set aside.
  void WriteChoices(const GameSettings& changed) const;
  void TellWriteFailed() const;

  SettingsFile file_;
  ZoomInEffect zoom_;
  Pace pace_;
  Language language_;
  bool provinceNames_;
  Opponents opponents_;
  std::function<void(Opponents)> opponentsChosen_;
  RestartFn restart_;
  std::function<void(bool)> namesShown_;
  FactorFn factorOf_;
  std::function<void(bool)> windowShown_;
  std::unique_ptr<SettingsWindow> window_;
  bool restarting_ = false;
};

// A settings file that could not be read and was set aside at `setAside`
// as the choices were written, told to the player (nothing when empty).
void TellSettingsSetAside(const QString& setAside);

// The factor 自動 gives on the primary screen of a running program whose
// windows are drawn at `factorNow`: the screen measured in its own logical
// pixels, before the game's zoom.
int AutoFactorOnPrimaryScreen(int factorNow);

}  // namespace tarnel::ui
