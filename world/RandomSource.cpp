#include "world/RandomSource.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <locale>
#include <sstream>
#include <vector>

namespace tarnel {

namespace {

constexpr std::string_view kSeededKind = "seeded";

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    words.push_back(text.substr(i, end - i));
    i = end + 1;
  }
  if (!text.empty() && text.back() == ' ') words.push_back({});
  return words;
}

bool IsWord64(std::string_view word, std::uint64_t limit) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return !word.empty() && error == std::errc() && end == word.data() + word.size() &&
         value <= limit;
}

}  // namespace

std::uint64_t SeededRandom::SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string SeededRandom::SavedState() const {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // plain digits whatever the player's locale
  out << kSeededKind << ' ' << engine_;
  return out.str();
}

std::string SeededRandom::RestoreState(std::string_view state) {
  // The engine's own reader takes whatever it is given; every word is
  // checked first so a damaged state can never reach it.
  const std::vector<std::string_view> words = Words(state);
  // Its starting point, as a game's record names it.
  if (words.size() == 2 && words[0] == "seed") {
    if (!IsWord64(words[1], UINT64_MAX)) return "the seed is not a 64-bit number";
    std::uint64_t seed = 0;
    std::from_chars(words[1].data(), words[1].data() + words[1].size(), seed);
    engine_.seed(seed);
    seed_ = seed;
    restored_ = false;
    return {};
  }
  constexpr std::size_t kStateWords = std::mt19937_64::state_size;
  if (words.empty() || words[0] != kSeededKind)
    return "the draws were not saved from the game's own generator";
  if (words.size() != kStateWords + 2)
    return "the generator's state has " + std::to_string(words.size() - 1) + " numbers, not " +
           std::to_string(kStateWords + 1);
  for (std::size_t i = 1; i <= kStateWords; ++i)
    if (!IsWord64(words[i], UINT64_MAX))
      return "the generator's number " + std::to_string(i) + " is not a 64-bit number";
  // All zero is the one state the generator never reaches: it would draw 0
  // for ever.
  if (std::all_of(words.begin() + 1, words.end() - 1, [](std::string_view w) {
        return w.find_first_not_of('0') == std::string_view::npos;
      }))
    return "the generator's state is all zero, which it never reaches";
  if (!IsWord64(words.back(), kStateWords))
    return "the generator's position is not 0.." + std::to_string(kStateWords);
  std::istringstream in(std::string(state.substr(kSeededKind.size() + 1)));
  in.imbue(std::locale::classic());
  std::mt19937_64 engine;
  in >> engine;
  if (!in) return "the generator's state cannot be read";
  engine_ = engine;
  restored_ = true;
  return {};
}

std::string SeededRandom::StartingPoint() const {
  // Asked once a game, at its start: comparing the engines costs nothing then.
  if (!restored_ && engine_ == std::mt19937_64(seed_)) return "seed " + std::to_string(seed_);
  return SavedState();
}

}  // namespace tarnel
