// Whole games pinned by a hash of everything they produce: the trace of a
// few demo games, and every call the rules make to a view that draws, in a
// demo game and in a game with a player pressing at random. Any change to
// a rule, a draw, a text or to what the windows are told shows up here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "DrawFile.h"
#include "Simulator.h"
#include "support/FakePlatform.h"
#include "support/GameFixture.h"
#include "world/GameView.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

// FNV-1a, 64 bits, as 16 hex digits.
class Fnv {
 public:
  void Add(std::string_view bytes) {
    for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 0x100000001b3ull;
  }
  std::string Hex() const {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash_));
    return out;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::string HashOf(std::string_view bytes) {
  Fnv f;
  f.Add(bytes);
  return f.Hex();
}

TEST(GoldenTest, DemoGameTracesAreUnchanged) {
  const struct {
    std::uint64_t seed;
    int maxYears;
    const char* hash;  // of the whole trace
    const char* how;
  } games[] = {
      {1, 500, "4394fd56476a638c", "曹操 unifies"},
      {9, 500, "b03e92b1707655d5", "孫権 unifies"},
      {17, 500, "168dba43ad8551c4", "劉備 unifies"},
      {42, 500, "cc7144c5bf9e7306", "a short game"},
      {7, 3, "d53811a8a44b89fd", "stopped at the year limit"},
  };
  for (const auto& g : games) {
    SeededRandom random(g.seed);
    FakePlatform platform;
    std::ostringstream out;
    sim::GameSettings settings;
    settings.out = &out;
    settings.trace = true;
    settings.maxYears = g.maxYears;
    sim::PlayDemoGame(random, platform, settings);
    EXPECT_EQ(HashOf(out.str()), g.hash) << "seed " << g.seed << ", " << g.how;
  }
}

// Writes every call, with everything it carries, as one line into a hash.
class CallLogView : public GameView {
 public:
  Fnv log;
  long long calls = 0;
  std::mt19937 player;  // the player's answers in the chooser
  bool cancelSometimes = false;

  void ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                   bool autoClose) override {
    Line("message " + text + " " + std::to_string(person) + " " + PictureHash(portrait) +
         (autoClose ? " auto" : " ok"));
  }
  PersonId ChoosePerson(const ChooserRequest& request) override {
    std::string line = "chooser " + std::to_string(request.lord) + " " + request.prompt +
                       (request.cancellable ? " cancel" : "");
    for (const auto& e : request.entries)
      line += " [" + std::to_string(e.person) + " " + e.caption + (e.greyed ? " grey " : " ") +
              PictureHash(e.portrait) + "]";
    Line(line);
    if (request.entries.empty()) return 0;
    const std::size_t n = request.entries.size();
    const std::size_t pick = player() % (n + (cancelSometimes ? 1 : 0));
    return pick == n ? 0 : request.entries[pick].person;
  }
  bool AskExport() override {
    Line("export?");
    return false;
  }
  // The tooltip's text as the Japanese window shows it, so the hash stays.
  void SetProvinceTooltip(ProvinceId p, int soldiers) override {
    Line("tooltip " + std::to_string(p) + " " + ProvinceTooltip(p, soldiers));
  }
  void SetYearLabel(const std::string& t) override { Line("year " + t); }
  void SetSeasonLabel(const std::string& t) override { Line("season " + t); }
  void ShowProvincePanel(const ProvincePanel& p) override {
    std::string line = "panel " + p.provinceName + " " + p.lordName;
    for (int v : p.values) line += " " + std::to_string(v);
    Line(line + " " + PictureHash(p.lordPortrait));
  }
  void PaintProvince(ProvinceId p, Rgb c) override {
    Line("paint " + std::to_string(p) + " " + std::to_string(c.value));
  }
  void MoveMarker(ProvinceId p) override { Line("marker " + std::to_string(p)); }
  void SetMarkerVisible(bool v) override { Line(v ? "marker shown" : "marker hidden"); }
  void SetCommandButtons(const std::array<bool, 8>& e) override {
    std::string line = "buttons ";
    for (bool b : e) line += b ? '1' : '0';
    Line(line);
  }
  void SetComputerTimer(bool armed) override { Line(armed ? "timer on" : "timer off"); }
  void SetBattleCaption(BattleSide s, const std::string& t) override {
    Line("caption " + Side(s) + t);
  }
  void SetBattleCaptionColor(BattleSide s, Rgb c) override {
    Line("caption colour " + Side(s) + std::to_string(c.value));
  }
  void SetBattlePortrait(BattleSide s, const Picture& p) override {
    Line("portrait " + Side(s) + PictureHash(p));
  }
  void SetBattleBarColor(BattleSide s, Rgb c) override {
    Line("bar colour " + Side(s) + std::to_string(c.value));
  }
  void SetBattleBars(int a, int d) override {
    Line("bars " + std::to_string(a) + " " + std::to_string(d));
  }
  void SetAttackedProvince(const std::string& n) override { Line("attacked " + n); }
  void AppendChronicleLine(const std::string& l) override { Line("chronicle " + l); }
  void SetChronicleVisible(bool v) override { Line(v ? "chronicle shown" : "chronicle hidden"); }
  // The war chart came after these hashes were taken and has tests of its
  // own; its calls stay out of the hash.
  void ToggleWarChart(const WarChartData&) override {}
  void UpdateWarChart(const WarChartData&) override {}
  void EndProgram() override { Line("end"); }

 private:
  static std::string Side(BattleSide s) { return s == BattleSide::Attacker ? "A " : "D "; }
  static std::string PictureHash(const Picture& p) {
    Fnv f;
    f.Add(std::string_view(reinterpret_cast<const char*>(p.pixels().data()),
                           p.pixels().size() * sizeof(std::uint32_t)));
    return std::to_string(p.width) + "x" + std::to_string(p.height) + ":" + f.Hex();
  }
  void Line(const std::string& line) {
    ++calls;
    log.Add(line);
    log.Add("\n");
  }
};

// A player who presses at random: an enabled command, a march on a
// neighbour, a right click, a blink of the marker or Ctrl+L.
void PlayAtRandom(Game& game, std::mt19937& player, int events) {
  for (int i = 0; i < events && !game.ended(); ++i) {
    if (game.computerTimerArmed()) {
      game.ComputerTick();
      continue;
    }
    const WorldState& w = game.world();
    switch (player() % 6) {
      case 0:
      case 1: {
        const int command = int(player() % 8);
        if (game.commandButtons()[std::size_t(command)]) game.PressCommand(command);
        break;
      }
      case 2:
      case 3: {
        const ProvinceId n = w.province(w.currentProvince).neighbors[player() % 3];
        if (n != 0) game.PressProvinceIcon(n - 1, MouseButton::Left);
        break;
      }
      case 4: game.PressProvinceIcon(int(player() % kProvinces), MouseButton::Other); break;
      default:
        if (player() % 2) {
          game.BlinkMarker();
        } else {
          game.PressKey(Key::L, {true, false, false});
        }
        break;
    }
  }
}

TEST(GoldenTest, ViewCallsAreUnchanged) {
  const struct {
    int selection;  // 0..2 a lord, 8 the demo
    std::uint64_t seed;
    int events;
    const char* hash;
    long long calls;
  } games[] = {
      {8, 1, 100000, "124b9833e577c826", 319022},
      {8, 9, 100000, "e668d1a970cc326c", 862404},
      {0, 3, 6000, "fdba4ec22ce532c5", 78785},
      {1, 5, 6000, "cbfce3c7c8e8f669", 35206},
  };
  for (const auto& g : games) {
    CallLogView view;
    view.player.seed(unsigned(g.seed));
    view.cancelSometimes = true;
    SeededRandom random(g.seed);
    FakePlatform platform;
    Game game(view, random, platform, TestAssets());
    game.SetYearLimit(sim::kOpeningYear + 500);
    game.Start(g.selection);
    std::mt19937 player(unsigned(g.seed) + 1000);
    PlayAtRandom(game, player, g.events);
    EXPECT_EQ(view.log.Hex(), g.hash) << "selection " << g.selection << ", seed " << g.seed;
    EXPECT_EQ(view.calls, g.calls) << "selection " << g.selection << ", seed " << g.seed;
  }
}

}  // namespace
}  // namespace tarnel::testing
