#pragma once

#include "form.h"

/// The introduction: who Нелли is, beside the film's title, and the button that starts the game.
class Form2 final : public forms::Form {
public:
    Form2();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;

private:
    void Command1_Click();
};
