#pragma once
// What a player or a screen reader meets in a window, widget by widget:
// the window and every widget in it, each with its title, tooltip,
// accessible name and description, and the text of a label or a button,
// the lines of a list (its last `mostListLines`) and the choices of a
// combo box. Header only: the window tests and the monkey both walk it.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace tarnel::testing {

inline std::vector<std::pair<QWidget*, QStringList>> ShownTexts(QWidget* window,
                                                                int mostListLines = INT_MAX) {
  std::vector<QWidget*> widgets{window};
  for (QWidget* w : window->findChildren<QWidget*>()) widgets.push_back(w);
  std::vector<std::pair<QWidget*, QStringList>> shown;
  for (QWidget* w : widgets) {
    QStringList texts{w->windowTitle(), w->toolTip(), w->accessibleName(),
                      w->accessibleDescription()};
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = std::max(0, list->count() - mostListLines); i < list->count(); ++i)
        texts << list->item(i)->text();
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    shown.emplace_back(w, texts);
  }
  return shown;
}

}  // namespace tarnel::testing
