#include "FuzzGame.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Check.h"
#include "Simulator.h"
#include "game/Game.h"
#include "support/FakePlatform.h"
#include "world/QuietView.h"

namespace tarnel::fuzz {

namespace {

// Events and answers are read from the front of the input, draws from its
// back, so that both get bytes whatever the input's length.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), back_(size) {}

  bool empty() const { return front_ >= back_; }
  std::optional<std::uint8_t> Byte() {
    if (empty()) return std::nullopt;
    return data_[front_++];
  }
  std::optional<std::uint8_t> BackByte() {
    if (empty()) return std::nullopt;
    return data_[--back_];
  }

 private:
  const std::uint8_t* data_;
  std::size_t front_ = 0;
  std::size_t back_;
};

// A turn takes about ten draws, so a draw takes one byte of the input: it
// picks one of 256 equal parts of [0, 1), and a fixed sequence places the
// draw inside that part. Once the input is used up, the fixed sequence
// alone goes on: the golden-ratio sequence, spread over [0, 1) and never
// stuck on one value.
class FuzzRandom final : public RandomSource {
 public:
  explicit FuzzRandom(FuzzInput& input) : input_(input) {}
  double Next() override {
    const double x = static_cast<double>(++count_) * 0.6180339887498949;
    const double fixed = x - std::floor(x);
    if (auto b = input_.BackByte()) return (*b + fixed) / 256.0;
    return fixed;
  }

 private:
  FuzzInput& input_;
  long long count_ = 0;
};

[[noreturn]] void Broken(const Game& game, const std::string& what) {
  const WorldState& w = game.world();
  std::fprintf(stderr, "tarnel fuzz: invariant broken: year %d season %d, province %d: %s\n",
               w.year, w.season, w.currentProvince, what.c_str());
  std::abort();
}

// The windows, answered from the input. A modal window may also see the
// main window closed behind it, or a timer tick or key that the game is to
// ignore while the window is open.
class FuzzView final : public QuietView {
 public:
  explicit FuzzView(FuzzInput& input) : input_(input) {}
  Game* game = nullptr;

  // Every message is put into words, as for a player.
  bool ReadsTexts() const override { return true; }
  void ShowMessage(const std::string&, PersonId, const Picture&, bool) override { WhileModal(); }
  PersonId ChoosePerson(const ChooserRequest& request) override {
    WhileModal();
    // 0 cancels (or closes the window); otherwise any slot, greyed ones too.
    // Out of input, the lord is chosen.
    if (request.entries.empty()) return 0;
    const auto answer = input_.Byte();
    if (!answer) return request.entries[0].person;
    if (*answer == 0) return 0;
    return request.entries[(*answer - 1u) % request.entries.size()].person;
  }
  bool AskExport() override {
    WhileModal();
    const auto answer = input_.Byte();
    return answer && (*answer & 1);
  }
  void MoveMarker(ProvinceId) override {
    const std::string broken = checker_.AfterTurnBegun(*game);
    if (!broken.empty()) Broken(*game, broken);
  }
  void AppendChronicleLine(const std::string& line) override {
    if (line.rfind("*** ", 0) != 0) return;
    const std::string broken = checker_.AtNewYear(*game);
    if (!broken.empty()) Broken(*game, broken);
  }

 private:
  void WhileModal() {
    const auto b = input_.Byte();
    if (!b) return;
    switch (*b) {
      case 0: throw ProgramEnded{};  // the main window was closed
      case 1: game->BlinkMarker(); break;
      case 2: game->ComputerTick(); break;
      case 3: game->PressCommand(7); break;
      case 4: game->PressKey(Key::P, {true, false, false}); break;
      case 5: game->PressProvinceIcon(0, MouseButton::Other); break;
      case 6: game->PressKey(Key::G, {true, false, false}); break;  // the war chart
      default: break;
    }
  }

  FuzzInput& input_;
  sim::InvariantChecker checker_;
};

constexpr Key kKeys[] = {Key::F1, Key::F2, Key::F3, Key::F4,    Key::F5,  Key::F6,
                         Key::F7, Key::F8, Key::F9, Key::F10,   Key::F11, Key::F12,
                         Key::L,  Key::P,  Key::D,  Key::Enter, Key::G};

// One event of the main window, from one or two bytes.
void PlayEvent(Game& game, std::uint8_t what, std::uint8_t detail) {
  switch (what % 8) {
    case 0: game.PressCommand(detail % 8); break;
    case 1:
      game.PressProvinceIcon(detail % kProvinces,
                             detail / kProvinces % 2 ? MouseButton::Other : MouseButton::Left);
      break;
    case 2:
      game.PressKey(kKeys[detail % std::size(kKeys)],
                    {(detail & 0x10) != 0, (detail & 0x20) != 0, (detail & 0x40) != 0});
      break;
    case 3: game.BlinkMarker(); break;
    default:  // the computer's turns are most of a game
      game.ComputerTick();
      break;
  }
}

// When the input is used up the game goes on for a while by itself (the
// computer's turns, and the player passing his), so that short inputs too
// reach the turn of the year.
void PlayTail(Game& game, int actions) {
  for (int i = 0; i < actions && !game.ended(); ++i) {
    if (game.computerTimerArmed())
      game.ComputerTick();
    else
      game.PressCommand(7);
  }
}

}  // namespace

void PlayFuzzInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzRandom random(input);
  FuzzView view(input);
  testing::FakePlatform platform;  // exports land in memory
  Game game(view, random, platform, sim::BlankAssets());
  view.game = &game;

  constexpr int kSelections[] = {0, 1, 2, 8};  // the three lords, and Ctrl+Enter for the demo
  game.Start(kSelections[input.Byte().value_or(0) % 4]);
  int action = 0;
  for (; action < kMaxActions - kTailActions && !game.ended() && !input.empty(); ++action) {
    const std::uint8_t what = *input.Byte();
    // Only the events that need a detail take a second byte.
    const std::uint8_t detail = what % 8 < 3 ? input.Byte().value_or(0) : 0;
    PlayEvent(game, what, detail);
  }
  PlayTail(game, kTailActions);
}

}  // namespace tarnel::fuzz
