#pragma once

#include "pictures.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace zabava {

/// Gives the application the game's name, "Забава" (the title of boxes without one), and its
/// version.
void nameTheGame();

/// Starts the game with the title screen on view and runs it to its end; returns the exit
/// status. `started`, if given, runs once the title screen has been shown (test programs drive
/// the game from there).
int runGame(char* program, const std::function<void()>& started = {});

/// The pictures the screen of class `screen` shows, as its picture boxes and buttons ask for
/// them: what the game decodes ahead of need before that screen can come on view.
std::vector<forms::PictureUse> picturesShownOn(const std::type_info& screen);

} // namespace zabava
