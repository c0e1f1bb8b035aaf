#pragma once

#include "shell/form.h"

/// The farewell: thanks for the game and the button that leaves it.
class Form9 final : public forms::Form {
public:
    Form9();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;

private:
    void Command1_Click();
};
