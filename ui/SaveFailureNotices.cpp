#include "ui/SaveFailureNotices.h"

#include "ui/MainWindow.h"
#include "ui/SaveTexts.h"

namespace tarnel::ui {

SaveFailureNotices::SaveFailureNotices(BackgroundSaveStore& keeper, MainWindow& mainWindow)
    : keeper_(keeper), mainWindow_(&mainWindow) {
  keeper_.TellFailuresTo([this](const WriteResult& failed) {
    // On the writing thread: the window is the main thread's.
    QMetaObject::invokeMethod(
        this, [this, failed] { Tell(failed); }, Qt::QueuedConnection);
  });
}

SaveFailureNotices::~SaveFailureNotices() {
  keeper_.TellFailuresTo({});
  keeper_.Finish();
}

void SaveFailureNotices::Tell(const WriteResult& failed) {
  // The same reason again says nothing new; the game goes on either way.
  if (!mainWindow_ || !told_.insert(failed.error).second) return;
  mainWindow_->QueueNotice(SaveFailedText(QString::fromStdString(failed.error)) +
                           QStringLiteral("\r\n") +
                           SaveFailedPathText(QString::fromStdString(failed.path)));
}

}  // namespace tarnel::ui
