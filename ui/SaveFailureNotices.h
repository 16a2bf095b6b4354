#pragma once
// A save that fails on the writing thread reaches the player at once: at
// the next turn of the event loop the failure is queued as a notice of the
// main window (shown at the first quiet moment), once per reason, with the
// path it was meant for.

#include <QObject>
#include <QPointer>

#include <set>
#include <string>

#include "platform/BackgroundSaveStore.h"

namespace tarnel::ui {

class MainWindow;

class SaveFailureNotices final : public QObject {
  Q_OBJECT

 public:
  SaveFailureNotices(BackgroundSaveStore& keeper, MainWindow& mainWindow);
  // Waits for the writing thread, which may still be telling a failure.
  ~SaveFailureNotices() override;

 private:
  void Tell(const WriteResult& failed);

  BackgroundSaveStore& keeper_;
  QPointer<MainWindow> mainWindow_;
  std::set<std::string> told_;
};

}  // namespace tarnel::ui
