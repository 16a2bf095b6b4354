#pragma once
// Faces for newcomers: a base face with grey eyes and a grey mouth.

#include "world/GameContext.h"

namespace tarnel {

inline constexpr int kFaceSize = 32;
inline constexpr int kPartHeight = 16;

// Draws a base face, an upper part and a lower part (three draws, in that
// order) and returns the composed 32×32 face. Every ink pixel of a part (any
// colour but pure white) becomes RGB(128,128,128); white leaves the base
// face as it is. A blank kit picture counts as all white.
Picture ComposePortrait(GameContext& game);

// The same three draws, as the recipe of the face they pick.
FaceRecipe DrawFaceRecipe(GameContext& game);

// The portrait a recipe stands for, made again from the game's pictures.
Picture MakePortrait(const FaceRecipe& recipe, const GameAssets& assets);

// The composition itself, for a chosen base and parts.
Picture ComposeFace(const Picture& base, const Picture& upper, const Picture& lower);

}  // namespace tarnel
