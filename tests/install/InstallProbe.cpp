// Answers, from the folder it lies in, what the installed game would look up
// there: its pages, its pictures and the folder its exports would go to. The
// install check copies it beside an installed tarnel and reads the answers.

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include "platform/DataPaths.h"
#include "platform/ExportFolder.h"
#include "platform/QtPlatform.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  tarnel::SetGameCopy(tarnel::GameCopy::Installed);
  QTextStream out(stdout);
  int missing = 0;
  for (const char* relative :
       {"vorak.htm", "kelto.htm", "vorak-en.htm", "kelto-en.htm", "link_help.png", "pictures",
        "pictures/map.png", "pictures/game_icon.png", "pictures/link_help-en.png"}) {
    const QString path = tarnel::DataFile(QString::fromUtf8(relative));
    const QString found = QFileInfo::exists(path) ? path : QString();
    if (found.isEmpty()) ++missing;
    out << relative << '=' << (found.isEmpty() ? QStringLiteral("<missing>") : found) << '\n';
  }
  const tarnel::ExportFolder exports = tarnel::ChooseExportFolder();
  out << "exports=" << exports.path << '\n'
      << "exports-elsewhere=" << (exports.elsewhere ? "yes" : "no") << '\n';

  tarnel::QtPlatform platform;
  const tarnel::WriteResult first = platform.WriteTextFile("P2612001200.txt", {"*** 210 ***"});
  const tarnel::WriteResult second = platform.WriteTextFile("D2612001200.txt", {"01曹操16097"});
  out << "first-export=" << QString::fromStdString(first.ok ? first.path : first.error) << '\n'
      << "first-notice=" << (first.notice.empty() ? "no" : "yes") << '\n'
      << "second-notice=" << (second.notice.empty() ? "no" : "yes") << '\n';
  return missing == 0 && first.ok && second.ok ? 0 : 1;
}
