#pragma once
// The one application-wide watcher of the player's keys (and, for the
// replay's guard, presses). Every key of every window of the game passes
// its stages in this order, and the first stage that takes it ends its way:
//
//   1. ReplayGuard: while a record plays, Esc ends the replay and the
//      player's own decisions in the main window are held back (the record
//      makes them); the guard sees mouse presses as well as keys.
//   2. SettingsKeys: Ctrl+, and the zoom keys, from every window.
//   3. GameKeys: the main window's keys (F1..F8, Ctrl+L/P/D, Ctrl+G from
//      every window, the province cursor).
//
// A key no stage takes goes on to the window and the control with the
// focus as usual (the modal windows' own keys come after all three).

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QEvent;

namespace tarnel::ui {

class KeyRouter : public QObject {
  Q_OBJECT

 public:
  enum class Stage { ReplayGuard, SettingsKeys, GameKeys };
  static constexpr int kStages = 3;
  // True when the handler took the event.
  using Handler = std::function<bool(QObject* watched, QEvent* event)>;

  // The application's router, installed on the application the first time
  // it is asked for.
  static KeyRouter& Instance();

  // `owner`'s handler for a stage; it leaves when the owner is destroyed or
  // calls Remove. Several owners may share a stage (two main windows in a
  // test): the newest is asked first.
  void Add(Stage stage, QObject* owner, Handler handler);
  void Remove(Stage stage, QObject* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<QObject> owner;
    Handler handler;
  };
  explicit KeyRouter(QObject* parent);
  static bool IsInput(const QEvent* event);

  std::array<std::vector<Entry>, kStages> stages_;
};

}  // namespace tarnel::ui
