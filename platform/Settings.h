#pragma once
// The player's choices that outlive a game: the zoom of every window, the
// pace of the computer's turns, the edition's language, whether the map
// names its provinces and the palette. Kept in the usual place
// (~/.config/tarnel/tarnel.ini), read before the application object is
// made. A choice the player never made is never written; a damaged or
// unreadable file gives the defaults.

#include <QSize>
#include <QString>

#include <optional>

namespace tarnel {

// Whole-number zoom of every window; Auto picks one for the screen.
enum class Zoom { Auto = 0, X1 = 1, X2 = 2, X3 = 3 };
inline constexpr int kLargestZoom = 3;

// How fast the computer's turns, the self-closing messages and the splash
// go: every interval divided by the pace.
enum class Pace { Standard = 1, Fast = 2, Fastest = 4 };

// Who the computer's lords are: as the game has always played them (原作)
// or planning their moves (手強い). A new game takes the choice; a game
// already begun keeps the opponents it had.
enum class Opponents { AsSpecified = 0, Planning = 1 };

// The settings as kept: a value is there only when the player chose it.
struct GameSettings {
  std::optional<Zoom> zoom;
  std::optional<Pace> pace;
  std::optional<QString> language;  // the edition: "ja" or "en"
  std::optional<QString> colours;  // the palette: "standard" or "safe"
  std::optional<bool> provinceNames;  // the provinces' names on the map
  std::optional<Opponents> opponents;

  Zoom zoomOrDefault() const { return zoom.value_or(Zoom::Auto); }
  Pace paceOrDefault() const { return pace.value_or(Pace::Standard); }
  Opponents opponentsOrDefault() const { return opponents.value_or(Opponents::AsSpecified); }
};

// The words of the command line and of the file: auto, 1, 2, 3 and 1, 2, 4.
std::optional<Zoom> ZoomFromText(const QString& text);
QString ZoomText(Zoom zoom);
std::optional<Pace> PaceFromText(const QString& text);
QString PaceText(Pace pace);
// specified and planning.
std::optional<Opponents> OpponentsFromText(const QString& text);
QString OpponentsText(Opponents opponents);

// The zoom Auto gives on a screen whose available area (in its logical
// pixels) is `available`: the largest whole number at which a window of
// `window` size takes at most three quarters of the area's width and of
// its height; 1 at least.
int AutoZoomFactor(QSize window, QSize available);

// What 自動 gave on the screen of the last start: its factor and the
// screen's available area, in the screen's logical pixels at that factor.
// Not a choice of the player's: kept apart from the settings, in the cache
// folder (~/.cache/tarnel/auto-zoom, one line "2 1280x692"), so that a start
// on the same screen makes its application object once.
struct AutoZoomMemory {
  int factor = 1;
  QSize available;
  bool operator==(const AutoZoomMemory&) const = default;
};

class AutoZoomMemoryFile {
 public:
  static QString DefaultPath();
  explicit AutoZoomMemoryFile(QString path) : path_(std::move(path)) {}
  // Nothing when there is no such file or it is not one of ours.
  std::optional<AutoZoomMemory> Read() const;
  // Best effort: a cache that cannot be written is measured again next time.
  void Write(const AutoZoomMemory& memory) const;

 private:
  QString path_;
};

class SettingsFile {
 public:
  // ~/.config/tarnel/tarnel.ini, or where XDG_CONFIG_HOME says.
  static QString DefaultPath();

  explicit SettingsFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // What the file holds; a value that is missing, unknown or in a damaged
  // file is left empty, so its default applies.
  GameSettings Read() const;
  // Writes the values `chosen` holds and leaves every other key as it is.
  // False when the file could not be written (the older file stays).
  bool Write(const GameSettings& chosen) const;
  // Where the last Write set aside a file it could not read as settings
  // (too large, unreadable), for the player to be told; empty otherwise.
  const QString& setAside() const { return setAside_; }

 private:
  QString path_;
  mutable QString setAside_;
};

}  // namespace tarnel
