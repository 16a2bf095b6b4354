#include "ui/SaveFailureNotices.h"

#include "ui/Form1.h"
#include "ui/SaveTexts.h"

namespace tarnel::ui {

SaveFailureNotices::SaveFailureNotices(BackgroundSaveStore& keeper, Form1& form1)
    : keeper_(keeper), form1_(&form1) {
  keeper_.TellFailuresTo([this](const WriteResult& failed) {
    // On the writing thread: the window is the main thread's.
    QMetaObject::invokeMethod(this, [this, failed] { Tell(failed); }, Qt::QueuedConnection);
  });
}

SaveFailureNotices::~SaveFailureNotices() {
  keeper_.TellFailuresTo({});
  keeper_.Finish();
}

void SaveFailureNotices::Tell(const WriteResult& failed) {
  // The same reason again says nothing new; the game goes on either way.
  if (!form1_ || !told_.insert(failed.error).second) return;
  form1_->QueueNotice(SaveFailedText(QString::fromStdString(failed.error)) +
                      QStringLiteral("\r\n") +
                      SaveFailedPathText(QString::fromStdString(failed.path)));
}

}  // namespace tarnel::ui
