#pragma once
// Where the main window's controls stand, in pixels of its 700×460 client
// area: the one place these numbers are written. The window builds itself
// from them; the tests' fixture map grows its regions around the same seeds.

#include <QPoint>

#include <array>

#include "world/Types.h"

namespace tarnel::ui::layout {

// The top-left pixel of each province's icon (province i at index i − 1);
// it is also the seed of the province's region on the map picture.
inline constexpr std::array<QPoint, kProvinces> kIconPositions = {{
    {296, 128},
    {248, 168},
    {168, 168},
    {288, 200},
    {352, 224},
    {424, 280},
    {400, 240},
    {232, 232},
    {296, 280},
    {224, 296},
    {104, 280},
    {152, 216},
    {168, 288},
    {352, 304},
}};
inline constexpr int kIconSize = 32;
inline constexpr int kMarkerSize = 33;

// The eight command buttons: button k at (kCommandStep × k, kCommandTop).
inline constexpr int kCommandStep = 62;
inline constexpr int kCommandTop = 408;
inline constexpr int kCommandWidth = 63;
inline constexpr int kCommandHeight = 52;

// The status panel's seven values and their captions.
inline constexpr std::array<QPoint, 7> kValuePositions = {
    {{560, 128}, {560, 152}, {560, 176}, {560, 200}, {640, 128}, {640, 152}, {640, 176}}};
inline constexpr std::array<QPoint, 7> kCaptionPositions = {
    {{528, 136}, {528, 160}, {528, 184}, {528, 208}, {608, 136}, {608, 160}, {608, 184}}};

}  // namespace tarnel::ui::layout
