#pragma once
// A small picture held by the rules as plain pixels: portraits and face parts.

#include <cstdint>
#include <memory>
#include <vector>

#include "world/Types.h"

namespace tarnel {

// Pixels are 0xAARRGGBB, row by row from the top-left corner. An empty
// picture (0×0) is the blank face of slot 0: the view shows nothing for it.
//
// Copies share their pixels until one of them is drawn on: a portrait is
// handed to every chooser entry, panel and message, and is almost never
// changed after its face is composed.
struct Picture {
  int width = 0;
  int height = 0;

  Picture() = default;
  Picture(int w, int h, std::uint32_t fill = 0xFFFFFFFFu)
      : width(w),
        height(h),
        pixels_(
            std::make_shared<std::vector<std::uint32_t>>(std::size_t(w) * std::size_t(h), fill)) {}

  bool isBlank() const { return width == 0 || height == 0; }
  std::uint32_t at(int x, int y) const { return (*pixels_)[std::size_t(y) * width + x]; }
  void set(int x, int y, std::uint32_t argb) { data()[std::size_t(y) * width + x] = argb; }
  Rgb rgbAt(int x, int y) const { return Rgb(at(x, y)); }

  const std::vector<std::uint32_t>& pixels() const {
    static const std::vector<std::uint32_t> none;
    return pixels_ ? *pixels_ : none;
  }
  // The pixels to draw on: this picture's own, no longer shared.
  std::uint32_t* data() {
    if (!pixels_)
      pixels_ = std::make_shared<std::vector<std::uint32_t>>();
    else if (pixels_.use_count() > 1)
      pixels_ = std::make_shared<std::vector<std::uint32_t>>(*pixels_);
    return pixels_->data();
  }

  friend bool operator==(const Picture& a, const Picture& b) {
    return a.width == b.width && a.height == b.height &&
           (a.pixels_ == b.pixels_ || a.pixels() == b.pixels());
  }

 private:
  std::shared_ptr<std::vector<std::uint32_t>> pixels_;
};

constexpr std::uint32_t Opaque(Rgb c) { return 0xFF000000u | c.value; }

}  // namespace tarnel
