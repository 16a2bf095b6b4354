// tarnel-dark-pixels: how many pixels of a rectangle of an X window are
// near black (every channel below 64). bench/run.sh asks it about the
// "無行動" button of the main window: its caption is black while the button
// is enabled, on the player's turns only, and grey otherwise.
//
//   tarnel-dark-pixels WINDOW X Y WIDTH HEIGHT

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: tarnel-dark-pixels WINDOW X Y WIDTH HEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "tarnel-dark-pixels: cannot open the X display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const unsigned width = unsigned(std::atoi(argv[4])), height = unsigned(std::atoi(argv[5]));
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "tarnel-dark-pixels: cannot read window %s\n", argv[1]);
    return 1;
  }
  long dark = 0;
  for (unsigned row = 0; row < height; ++row)
    for (unsigned column = 0; column < width; ++column) {
      const unsigned long p = XGetPixel(image, int(column), int(row));
      if (((p >> 16) & 0xFF) < 64 && ((p >> 8) & 0xFF) < 64 && (p & 0xFF) < 64) ++dark;
    }
  XDestroyImage(image);
  XCloseDisplay(display);
  std::printf("%ld\n", dark);
  return 0;
}
