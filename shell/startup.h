#pragma once

#include <functional>

namespace zabava {

/// Starts the game with the title screen on view and runs it to its end; returns the exit
/// status. `started`, if given, runs once the title screen has been shown (test programs drive
/// the game from there).
int runGame(char* program, const std::function<void()>& started = {});

} // namespace zabava
