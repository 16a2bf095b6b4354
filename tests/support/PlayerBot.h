#pragma once
// A player for whole games through the real Game entry points: it presses
// commands, orders marches, answers the chooser (now and then cancelling)
// and the export question, and presses the Ctrl keys, all from a policy
// generator of its own, so a seed makes the same game every time. Its view
// logs what a player would have seen, to compare two runs line by line.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "world/QuietView.h"

namespace tarnel::testing {

struct BotStyle {
  double cancel = 0.1;  // a cancellable chooser is cancelled
  double march = 0.6;  // a march is ordered when a neighbour is weaker
  double wander = 0.05;  // a province pressed at random, left or right
  double key = 0.03;  // Ctrl+L, Ctrl+P or Ctrl+D
  double exportYes = 0.5;
  // A chooser without Cancel (a defence) closed by the window's close
  // button: the rules ask again. 0 draws nothing, so games stay as they were.
  double closeChooser = 0;
};

// What the player would have seen: turns, messages and chronicle lines (a
// replay answers the chooser itself, so answers are compared on the record).
class LoggingView : public QuietView {
 public:
  std::vector<std::string> log;
  // Told as a message (null) or a chooser opens, before it is answered (a
  // test may abandon the game there).
  std::function<void(const ChooserRequest*)> onWindow;
  bool ReadsTexts() const override { return true; }  // the log holds the messages' words
  void ShowMessage(const std::string& text, PersonId, const Picture&, bool) override {
    log.push_back("M " + text);
    if (onWindow) onWindow(nullptr);
  }
  void MoveMarker(ProvinceId province) override { log.push_back("T " + std::to_string(province)); }
  void AppendChronicleLine(const std::string& line) override { log.push_back("C " + line); }
  PersonId ChoosePerson(const ChooserRequest& request) override {
    if (onWindow) onWindow(&request);
    return Answer(request);
  }
  bool AskExport() override { return ExportAnswer(); }

 protected:
  virtual PersonId Answer(const ChooserRequest& request) {
    return QuietView::ChoosePerson(request);
  }
  virtual bool ExportAnswer() { return false; }
};

class BotView final : public LoggingView {
 public:
  BotView(std::uint64_t seed, BotStyle style) : policy(seed), style(style) {}
  std::mt19937_64 policy;
  BotStyle style;
  const Game* game = nullptr;  // set once the game is made
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(policy) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(policy); }

 protected:
  PersonId Answer(const ChooserRequest& request) override {
    if (request.cancellable && Chance(style.cancel)) return 0;
    if (!request.cancellable && style.closeChooser > 0 && Chance(style.closeChooser)) return 0;
    if (Chance(0.2) || !game)
      return request.entries[static_cast<std::size_t>(Pick(int(request.entries.size())))].person;
    // Mostly the best at war who has not acted: games are won this way.
    PersonId best = request.entries.front().person;
    for (const ChooserEntry& e : request.entries)
      if (!e.greyed && game->world().person(e.person).war > game->world().person(best).war)
        best = e.person;
    return best;
  }
  bool ExportAnswer() override { return Chance(style.exportYes); }
};

// One decision of the player's at his turn.
inline void BotMove(Game& game, BotView& bot) {
  const WorldState& w = game.world();
  if (bot.Chance(bot.style.key)) {
    static constexpr Key kKeys[] = {Key::L, Key::P, Key::D};
    game.PressKey(kKeys[bot.Pick(3)], {true, false, false});
    return;
  }
  if (bot.Chance(bot.style.wander)) {
    game.PressProvinceIcon(bot.Pick(kProvinces),
                           bot.Chance(0.5) ? MouseButton::Left : MouseButton::Other);
    return;
  }
  const Province& here = w.province(w.currentProvince);
  // On a weak foreign neighbour, as the computer lords do.
  for (ProvinceId n : here.neighbors) {
    const Province& there = w.province(n);
    if (n != 0 && there.owner != w.playerLord && there.soldiers * 2 < here.soldiers &&
        here.food >= here.soldiers && bot.Chance(bot.style.march)) {
      game.PressProvinceIcon(n - 1, MouseButton::Left);
      return;
    }
  }
  if (here.gold < 1) {
    game.PressCommand(bot.Chance(0.8) ? 6 : 7);  // 領内視察, 無行動
    return;
  }
  if (here.soldiers < 40 && here.soldiers <= here.farmland && bot.Chance(0.6)) {
    game.PressCommand(2);  // 兵備
    return;
  }
  if (here.food < here.soldiers + 10 && bot.Chance(0.7)) {
    game.PressCommand(5);  // 糧購入
    return;
  }
  static constexpr int kBuild[] = {0, 1, 3, 4, 2};
  game.PressCommand(kBuild[bot.Pick(5)]);
}

// Plays until the game ends or `turns` turns have begun.
inline void PlayAsBot(Game& game, BotView& bot, long long turns) {
  while (!game.ended() && game.turnsBegun() < turns) {
    if (game.computerTimerArmed())
      game.ComputerTick();
    else
      BotMove(game, bot);
  }
}

}  // namespace tarnel::testing
