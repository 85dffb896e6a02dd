// How long the ready check of one hand takes, over a varied set of hands.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "GAME/rules/CardChecker.h"

namespace {

constexpr int kHandSize = 13;
constexpr int kHands = 1024;

std::vector<unsigned char> wallOf(unsigned char gameType) {
  std::vector<unsigned char> wall;
  for (int tile = 1; tile <= 29; ++tile) {
    const bool used = gameType == 2 ? (tile <= 9 || (tile >= 21 && tile <= 27)) : tile % 10 != 0;
    for (int copy = 0; used && copy < 4; ++copy) {
      wall.push_back(static_cast<unsigned char>(tile));
    }
  }
  return wall;
}

// Hands drawn from shuffled walls, and one in four from a single suit, where
// the search has the most ways to try.
std::vector<std::vector<unsigned char>> variedHands(unsigned char gameType) {
  std::mt19937 random(7);
  std::vector<unsigned char> wall = wallOf(gameType);
  std::vector<unsigned char> oneSuit;
  for (unsigned char tile : wall) {
    if (tile <= 9) {
      oneSuit.push_back(tile);
    }
  }
  std::vector<std::vector<unsigned char>> hands;
  for (int i = 0; i < kHands; ++i) {
    std::vector<unsigned char>& source = i % 4 == 0 ? oneSuit : wall;
    std::shuffle(source.begin(), source.end(), random);
    hands.emplace_back(source.begin(), source.begin() + kHandSize);
  }
  return hands;
}

void canTingOverVariedHands(benchmark::State& state) {
  const auto gameType = static_cast<unsigned char>(state.range(0));
  const auto hands = variedHands(gameType);
  CardChecker::setGameType(gameType);
  size_t next = 0;
  int ready = 0;
  for (auto _ : state) {
    const auto& hand = hands[next];
    next = (next + 1) % hands.size();
    CardChecker checker;
    checker.setCards(hand.data(), kHandSize);
    ready += checker.canTing();
    benchmark::DoNotOptimize(checker.m_nTingCount);
  }
  state.counters["ready"] = benchmark::Counter(ready, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(canTingOverVariedHands)->Arg(0)->Arg(2);

BENCHMARK_MAIN();
