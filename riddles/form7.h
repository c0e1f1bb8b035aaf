#pragma once

#include "shell/form.h"

/// The riddles solved: Нелли thanks the child, who may go back to the riddles or leave the game.
class Form7 final : public forms::Form {
public:
    Form7();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;

private:
    void Command1_Click();
    void Command2_Click();
};
