// tarnel-launch-watch: starts a program on the current X display and tells
// how long it took until its first window was mapped and until that window
// showed its first painted frame, and the program's peak memory a moment
// later. It watches from outside, so the program measured needs no hooks of
// its own.
//
//   tarnel-launch-watch [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//
// Prints one line, "mapped_ms=12.3 shown_ms=14.5 cpu_ms=11.0 peak_rss_kb=45678", then
// ends the program. The clock starts just before the fork, so loading the
// program and its libraries counts. A window counts as shown when the pixel
// at (2, 2) is no longer black: run the X server with a black root window
// (Xvfb -br) and no window manager, so an unpainted window reads black.
// cpu_ms is the program's own CPU time (all threads) up to that moment.
// The peak (VmHWM) is read --settle ms (default 500) after it was shown.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

std::optional<long> WindowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                        &format, &items, &after, &data);
  std::optional<long> pid;
  if (status == Success && data && items == 1 && format == 32)
    pid = long(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

// VmHWM of /proc/PID/status, in kB; 0 when the process is gone.
long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// The CPU time of every thread of PID so far, in ms, from the scheduler's
// own nanosecond counts (/proc/PID/task/*/schedstat): unlike the wall clock,
// it hardly moves when other programs load the machine.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double runNs = 0;
    if (schedstat >> runNs) ns += runNs;
  }
  return ns / 1e6;
}

// Whether the window shows anything but black at (2, 2) yet.
bool Painted(Display* display, Window window) {
  XImage* image = XGetImage(display, window, 2, 2, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  const bool painted = (XGetPixel(image, 0, 0) & 0xFFFFFFu) != 0;
  XDestroyImage(image);
  return painted;
}

void EndChild(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(20000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

int Usage() {
  std::fprintf(stderr,
               "usage: tarnel-launch-watch [--settle MS] [--timeout MS] PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int settleMs = 500, timeoutMs = 30000, first = 1;
  while (first + 1 < argc && argv[first][0] == '-') {
    const std::string option = argv[first];
    if (option == "--settle")
      settleMs = std::atoi(argv[first + 1]);
    else if (option == "--timeout")
      timeoutMs = std::atoi(argv[first + 1]);
    else
      return Usage();
    first += 2;
  }
  if (first >= argc) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "tarnel-launch-watch: cannot open the X display\n");
    return 1;
  }
  // Every top-level window is a child of the root while no window manager
  // reparents it, so the root sees its mapping.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double started = NowMs();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }

  std::optional<double> mappedMs, shownMs;
  Window window = None;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (!mappedMs) {
    while (XPending(display) && !mappedMs) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      const double at = NowMs();
      if (WindowPid(display, event.xmap.window) == long(child)) {
        mappedMs = at - started;
        window = event.xmap.window;
      }
    }
    if (mappedMs) break;
    const int left = int(started + timeoutMs - NowMs());
    if (left <= 0 || waitpid(child, nullptr, WNOHANG) == child) break;
    poll(&fd, 1, std::min(left, 50));
  }
  // Polled every half millisecond; a 1×1 image costs the server next to nothing.
  double cpuMs = 0;
  while (mappedMs && !shownMs && NowMs() < started + timeoutMs) {
    if (Painted(display, window)) {
      shownMs = NowMs() - started;
      cpuMs = CpuMs(child);
    } else {
      usleep(500);
    }
  }
  if (!shownMs) {
    std::fprintf(stderr, "tarnel-launch-watch: %s showed no window\n", argv[first]);
    EndChild(child);
    return 1;
  }

  usleep(useconds_t(settleMs) * 1000);
  const long peakKb = PeakRssKb(child);
  EndChild(child);
  XCloseDisplay(display);
  if (peakKb == 0) {
    std::fprintf(stderr, "tarnel-launch-watch: %s ended before its memory was read\n", argv[first]);
    return 1;
  }
  std::printf("mapped_ms=%.1f shown_ms=%.1f cpu_ms=%.1f peak_rss_kb=%ld\n", *mappedMs, *shownMs,
              cpuMs, peakKb);
  return 0;
}
