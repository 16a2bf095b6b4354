#pragma once
// A small picture held by the rules as plain pixels: portraits and face parts.

#include <cstdint>
#include <vector>

#include "world/Types.h"

namespace tarnel {

// Pixels are 0xAARRGGBB, row by row from the top-left corner. An empty
// picture (0×0) is the blank face of slot 0: the view shows nothing for it.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Picture() = default;
  Picture(int w, int h, std::uint32_t fill = 0xFFFFFFFFu)
      : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}

  bool isBlank() const { return width == 0 || height == 0; }
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  void set(int x, int y, std::uint32_t argb) { pixels[std::size_t(y) * width + x] = argb; }
  Rgb rgbAt(int x, int y) const { return Rgb(at(x, y)); }

  friend bool operator==(const Picture&, const Picture&) = default;
};

constexpr std::uint32_t Opaque(Rgb c) { return 0xFF000000u | c.value; }

}  // namespace tarnel
