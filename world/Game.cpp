/*
 * Game owns the world and turns each window event into a run of the rules. Every event goes
 * through RunHandler, which turns away events that come while another handler runs or after the
 * game has ended. RunHandler also catches ProgramEnded, which EndProgram throws from deep in the
 * rules. The Set methods keep each piece of state and its view in step, so a later save or check
 * reads what the screen shows.
 */
#include "world/Game.h"

#include "commands/DomesticCommands.h"
#include "commands/ComputerLord.h"
#include "ending/Exports.h"
#include "turns/Scheduler.h"
#include "war/MarchOrders.h"
#include "world/Scenario.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

Game::Game(GameView& view, RandomSource& random, Platform& platform, GameAssets assets)
    : view_(view), random_(random), platform_(platform), assets_(std::move(assets)) {
  world_.tooltips = kInitialTooltips;
  for (PersonId slot = 0; slot < kPersonSlots; ++slot)
    world_.person(slot).portrait = assets_.rosterPortraits[static_cast<std::size_t>(slot)];
  // Overwritten after the loop so slot 0 stays blank whatever the roster holds.
  world_.person(0).portrait = Picture();  // slot 0 is the blank face, always
}

template <typename Handler>
void Game::RunHandler(Handler&& handler) {
  // A handler that opens a modal window keeps the event loop running, and this flag turns away any
  // event that arrives meanwhile.
  if (ended() || busy_) return;
  busy_ = true;
  // The destructor clears busy_ on every exit, including an exception that passes through the
  // catch below.
  struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{busy_};
  try {
    handler();
  } catch (const ProgramEnded&) {
    // A view may end the program on its own (the main window was closed
    // while one of its windows was open); the rules stop here either way.
    if (end_ == GameEnd::Running) end_ = GameEnd::Closed;
  }
}

void Game::Start(int selectionIndex) {
  RunHandler([&] {
    // The timer is disarmed first so no tick can start a computer turn during setup.
    SetComputerTimer(false);
    const Rgb white = PaletteColor(15);
    for (BattleSide side : {BattleSide::Attacker, BattleSide::Defender}) {
      view_.SetBattleCaptionColor(side, white);
      view_.SetBattleBarColor(side, white);
    }
    world_.year = 210;
    world_.season = 3;
    // Selections 0..2 become lords 1..3; the demo's 8 becomes 9.
    world_.playerLord = selectionIndex + 1;
    LoadRoster(world_);
    LoadOpeningMap(world_);
    for (ProvinceId p = 1; p <= kProvinces; ++p) {
      RewriteTooltip(*this, p);
      PaintProvince(*this, p);
    }
    AppendChronicle(*this, "*** " + std::to_string(world_.year) + " ***");
    RefreshMapLabels(*this);
    StartNextTurn(*this);
  });
}

void Game::ComputerTick() {
  // A tick that was queued before the timer was disarmed is dropped here.
  if (!timerArmed_) return;
  RunHandler([&] { RunComputerTurn(*this); });
}

void Game::BlinkMarker() {
  if (ended()) return;
  const bool playersTurn = world_.province(world_.currentProvince).owner == world_.playerLord;
  // On the player's turn the marker toggles with each tick; on anyone else's turn it stays
  // visible.
  markerVisible_ = !(markerVisible_ && playersTurn);
  view_.SetMarkerVisible(markerVisible_);
}

void Game::PressCommand(int index) {
  // Only an enabled button in 0..7 runs a command.
  if (index < 0 || index > 7 || !buttons_[static_cast<std::size_t>(index)]) return;
  RunHandler([&] { PressCommandButton(*this, index); });
}

void Game::PressProvinceIcon(int icon, MouseButton button) {
  if (icon < 0 || icon >= kProvinces) return;
  RunHandler([&] { tarnel::PressProvinceIcon(*this, icon, button); });
}

void Game::PressKey(Key key, KeyModifiers modifiers) {
  if (ended()) return;
  // The war chart only shows what has been: it may come and go at any
  // moment, also while a message or the chooser waits.
  if (key == Key::G && modifiers.onlyCtrl()) {
    view_.ToggleWarChart(WarChartOf(world_));
    return;
  }
  // Every other key waits until no handler is running.
  if (busy_) return;
  if (modifiers.onlyCtrl()) {
    if (key == Key::L) {
      SetChronicleVisible(!chronicleVisible_);
      return;
    }
    if (key == Key::P) {
      RunHandler([&] { ExportChronicle(*this); });
      return;
    }
    if (key == Key::D) {
      RunHandler([&] { ExportRoster(*this); });
      return;
    }
  }
  // This relies on F1..F8 being consecutive in Key: F1 gives 0 and F8 gives 7, while F9 onwards
  // and the letter keys give 8 or more and are ignored.
  const int f = static_cast<int>(key) - static_cast<int>(Key::F1);
  if (f >= 0 && f <= 7) PressCommand(f);  // with or without modifiers
}

void Game::Close() {
  if (ended()) return;
  // Nothing is thrown here, because no handler may be running to unwind.
  end_ = GameEnd::Closed;
  timerArmed_ = false;
}

void Game::EndProgram(GameEnd how) {
  end_ = how;
  timerArmed_ = false;
  view_.EndProgram();
  // RunHandler catches this throw; end_ has already been set, so the catch keeps how the game
  // ended.
  throw ProgramEnded{};
}

void Game::SetCommandButtons(const std::array<bool, 8>& enabled) {
  // Kept so that PressCommand can refuse disabled buttons without asking the view.
  buttons_ = enabled;
  view_.SetCommandButtons(enabled);
}

void Game::SetComputerTimer(bool armed) {
  timerArmed_ = armed;
  view_.SetComputerTimer(armed);
}

void Game::SetChronicleVisible(bool visible) {
  chronicleVisible_ = visible;
  view_.SetChronicleVisible(visible);
}

}  // namespace tarnel
