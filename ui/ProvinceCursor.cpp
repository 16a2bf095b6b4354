/*
 * Picks the province that the keyboard cursor moves to. For an arrow key, it is the lowest-scoring
 * icon ahead of the current one. For Tab, it is the next index, wrapping round.
 */
#include "ui/ProvinceCursor.h"

#include <cstdlib>
#include <limits>

namespace tarnel::ui {

std::optional<int> NearestInDirection(const std::array<QPoint, kProvinces>& icons, int from,
                                      Direction direction) {
  std::optional<int> best;
  int bestScore = std::numeric_limits<int>::max();
  const QPoint origin = icons[std::size_t(from)];
  for (int i = 0; i < kProvinces; ++i) {
    if (i == from) continue;
    const QPoint d = icons[std::size_t(i)] - origin;
    int along = 0, across = 0;
    switch (direction) {
      case Direction::Left: along = -d.x(), across = d.y(); break;
      case Direction::Right: along = d.x(), across = d.y(); break;
      case Direction::Up: along = -d.y(), across = d.x(); break;
      case Direction::Down: along = d.y(), across = d.x(); break;
    }
    // Within about 63° of the direction: never sideways or behind.
    if (along <= 0 || std::abs(across) > 2 * along) continue;
    // With icons at (40,0) and (20,8) from the origin and Right pressed, the scores are 40 and
    // 20+16=36, so the nearer, slightly off-axis icon wins.
    const int score = along + 2 * std::abs(across);
    if (score < bestScore) bestScore = score, best = i;  // ties: the lower province
  }
  return best;
}

int NextInOrder(int from, int step) {
  // The second `+ kProvinces` keeps the result non-negative: from 0 with step -1, the first `%`
  // gives -1, which becomes the last index.
  return ((from + step) % kProvinces + kProvinces) % kProvinces;
}

}  // namespace tarnel::ui
