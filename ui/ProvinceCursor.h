#pragma once
// Where the keyboard's province cursor goes: to the nearest province in the
// direction of an arrow key, or to the next or previous one in the fixed
// order of Tab (province 1 to 14, and round again).

#include <QPoint>

#include <array>
#include <optional>

#include "world/Types.h"

namespace tarnel::ui {

enum class Direction { Left, Right, Up, Down };

// The icon (index 0..13) nearest to icon `from` among those that lie in
// `direction` of it (no more than twice as far across the direction as
// along it): the distance along counts once, the distance across twice, so
// a province straight ahead wins over a nearer one off to the side. None
// when nothing lies that way; Tab reaches every province.
std::optional<int> NearestInDirection(const std::array<QPoint, kProvinces>& icons, int from,
                                      Direction direction);
// Tab's order: +1 forward, -1 back, wrapping round.
int NextInOrder(int from, int step);

}  // namespace tarnel::ui
