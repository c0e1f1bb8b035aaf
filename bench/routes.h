// The ways through the game that the switch and memory benchmarks take, shared by the game's
// benchmark and its floor so that both make the same hand-overs in the same order.
#pragma once

#include <vector>

namespace bench {

/// A hand-over between two screens (numbered as Form1 … Form9) and the control whose click
/// makes it.
struct HandOver {
    int from;
    int to;
    const char* control;
};

inline constexpr HandOver handOvers[] = {
    {1, 2, "Command1"}, {2, 3, "Command1"}, {3, 4, "Command1"}, {4, 5, "Image5"},
    {5, 6, "Image5"},   {6, 7, "Image3"},   {7, 3, "Command1"}, {3, 8, "Command2"},
    {8, 9, "Command2"}, {8, 3, "Command3"},
};

inline const HandOver* handOver(int from, int to) {
    for (const HandOver& step : handOvers)
        if (step.from == from && step.to == to)
            return &step;
    return nullptr;
}

/// Two ways from the title screen that between them make every hand-over for the first time:
/// the riddles and then the test, and the test left at once and then the riddles.
inline const std::vector<int> routeRiddlesFirst = {1, 2, 3, 4, 5, 6, 7, 3, 8, 9};
inline const std::vector<int> routeTestFirst = {1, 2, 3, 8, 3, 4, 5, 6, 7, 3};
/// The game's loop from the chooser through both activities and back.
inline const std::vector<int> loop = {3, 4, 5, 6, 7, 3, 8, 3};
/// A whole play: both activities, twice, and the farewell.
inline const std::vector<int> wholePlay = {1, 2, 3, 4, 5, 6, 7, 3, 8, 3, 4, 5, 6, 7, 3, 8, 9};

} // namespace bench
