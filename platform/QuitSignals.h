#pragma once
// A logout or shutdown ends programs with SIGTERM or SIGHUP (a terminal's
// Ctrl+C with SIGINT). Caught here and handed to the event thread, so the
// game can close its window as if the player had, and keep its save.

#include <functional>

namespace tarnel {

// From now on each of those signals calls `onQuit` on the event thread.
void OnQuitSignals(std::function<void()> onQuit);

}  // namespace tarnel
