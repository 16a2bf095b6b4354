#include "ui/KeyRouter.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace tarnel::ui {

KeyRouter::KeyRouter(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

KeyRouter& KeyRouter::Instance() {
  // Owned by the application object, so it never outlives it.
  static QPointer<KeyRouter> router;
  if (!router) router = new KeyRouter(QCoreApplication::instance());
  return *router;
}

void KeyRouter::Add(Stage stage, QObject* owner, Handler handler) {
  auto& entries = stages_[std::size_t(stage)];
  std::erase_if(entries, [](const Entry& e) { return e.owner.isNull(); });
  entries.insert(entries.begin(), Entry{owner, std::move(handler)});
}

void KeyRouter::Remove(Stage stage, QObject* owner) {
  std::erase_if(stages_[std::size_t(stage)],
                [owner](const Entry& e) { return e.owner == owner || e.owner.isNull(); });
}

bool KeyRouter::IsInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
  }
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsInput(event)) return false;
  for (int s = 0; s < kStages; ++s) {
    // Only the guard looks at releases and presses of the mouse.
    if (s != int(Stage::ReplayGuard) && event->type() != QEvent::KeyPress) break;
    // A copy: a handler may add or remove entries (a window made or gone).
    const std::vector<Entry> entries = stages_[std::size_t(s)];
    for (const Entry& entry : entries)
      if (entry.owner && entry.handler(watched, event)) return true;
  }
  return false;
}

}  // namespace tarnel::ui
