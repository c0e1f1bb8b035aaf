#pragma once

#include "form.h"

/// The chooser: the picture riddles on the left, the arithmetic test on the right.
class Form3 final : public forms::Form {
public:
    Form3();

private:
    void Command1_Click();
    void Command2_Click();
};
