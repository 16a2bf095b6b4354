#pragma once
// The main window of a game that keeps itself in a real saved-game file,
// written on a thread of its own as in the game, with the player's answer
// to the chooser.

#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "MainWindowFixture.h"
#include "platform/BackgroundSaveStore.h"
#include "platform/SavedGameFile.h"

namespace tarnel::ui::testing {

class KeptGameTest : public MainWindowTest {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<SavedGameFile> file;
  std::unique_ptr<BackgroundSaveStore> keeper;
  // What the player does in the chooser; the first listed when unset.
  std::function<void()> onChooser;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    UseFile(dir.filePath("tarnel-save.txt"));
  }

  void UseFile(const QString& path) {
    keeper.reset();
    file = std::make_unique<SavedGameFile>(path);
    keeper = std::make_unique<BackgroundSaveStore>(*file);
  }

  void Build(std::unique_ptr<RandomSource> source, MainWindowTiming timing = {1, 300}) {
    MainWindowTest::Build(std::move(source), timing);
    QObject::connect(personChooser.get(), &ModalWindow::opened, personChooser.get(), [this] {
      if (onChooser)
        onChooser();
      else
        Click(personChooser->label2(0));
    });
  }
};

}  // namespace tarnel::ui::testing
