#pragma once
// What the main window's two panels show, as the rules last drew them: a
// resumed game draws them again from these.

#include <array>
#include <string>

#include "world/Phrase.h"
#include "world/WorldState.h"

namespace tarnel {

// The status panel as the player last saw it: a computer's turn leaves it
// showing the player's last province.
struct ShownPanel {
  std::string provinceName;
  std::string lordName;
  std::array<int, 7> values{};  // farmland, town, food, gold, soldiers, training, armament
  FaceRecipe lordFace;

  friend bool operator==(const ShownPanel&, const ShownPanel&) = default;
};

// The battle panel as the last battle left it: its two sides (attacker
// first) and the province fought over.
struct ShownBattle {
  std::array<Phrase, 2> captions{Literal("----"), Literal("----")};
  std::array<Rgb, 2> captionColors{Rgb(255, 255, 255), Rgb(255, 255, 255)};
  std::array<Rgb, 2> barColors{Rgb(255, 255, 255), Rgb(255, 255, 255)};
  std::array<int, 2> bars{};
  std::array<FaceRecipe, 2> faces{};
  std::string province;

  friend bool operator==(const ShownBattle&, const ShownBattle&) = default;
};

}  // namespace tarnel
