#include "planner/Rollout.h"

#include "commands/ComputerLord.h"
#include "turns/Scheduler.h"
#include "world/QuietView.h"

namespace tarnel::planning {

namespace {

// The chronicle is thrown away unread: its phrases need no words.
class NoWords final : public Wording {
 public:
  std::string Say(const Phrase&) const override { return {}; }
  FileEncoding ExportEncoding() const override { return FileEncoding::Utf8; }
};

class NoFiles final : public Platform {
 public:
  LocalDateTime Now() override { return {}; }
  WriteResult WriteTextFile(const std::string& name, const std::vector<std::string>&) override {
    return {false, name, "a planner writes no files", ""};
  }
};

QuietView theView;  // nobody looks: every window closes at once
NoWords theWords;
NoFiles thePlatform;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0x100000001B3ull;
}

}  // namespace

// Blank pictures of the face kit's sizes: a newcomer's face is composed
// as in the game, and nobody sees it.
GameAssets BlankFaceKit() {
  GameAssets assets;
  for (auto& base : assets.faceBases) base = Picture(32, 32);
  for (auto& part : assets.upperParts) part = Picture(32, 16);
  for (auto& part : assets.lowerParts) part = Picture(32, 16);
  return assets;
}

std::uint64_t PositionHash(const WorldState& w) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const Province& p : w.provinces)
    for (int v : {p.owner, p.farmland, p.town, p.food, p.gold, p.soldiers, p.training, p.armament,
                  p.hasMoved})
      h = Mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
  for (const Person& p : w.persons)
    for (int v : {p.birthYear, p.war, p.politics, p.hasActed})
      h = Mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
  for (int v : {w.year, w.season, w.currentProvince, w.targetProvince, w.actingPerson})
    h = Mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
  return h;
}

Rollout::Rollout() : GameContext(theView, draws_, thePlatform, BlankFaceKit()) {
  SetWording(theWords);
}

Rollout::~Rollout() = default;

WorldState Rollout::StartingFrom(const WorldState& world) {
  WorldState start = world;
  start.playerLord = kDemoPlayer;
  start.chronicle.clear();
  start.history.clear();
  return start;
}

void Rollout::Reset(const WorldState& start, std::uint64_t seed) {
  world_ = start;
  draws_.Seed(seed);
  end_ = GameEnd::Running;
  timerArmed_ = true;
}

void Rollout::Play(const TurnOrder& order, int turns) {
  try {
    CarryOutOrder(*this, order);
    StartNextTurn(*this);
    for (int i = 0; i < turns && !ended(); ++i) RunComputerTurn(*this);
  } catch (const ProgramEnded&) {
    // won in the planner's head: the world shows by whom
  }
}

}  // namespace tarnel::planning
