#pragma once

#include "shell/form.h"

/// The farewell: thanks for the game and the button that leaves it.
class Form9 final : public forms::Form {
public:
    Form9();

private:
    void Command1_Click();
};
