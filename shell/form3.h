#pragma once

#include "form.h"

/// The chooser: the picture riddles on the left, the arithmetic test on the right.
class Form3 final : public forms::Form {
public:
    Form3();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;

private:
    void Command1_Click();
    void Command2_Click();
};
