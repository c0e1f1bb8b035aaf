#pragma once

#include "form.h"

/// The title screen: "Поиграй с Нелли!" and the button that turns to the introduction.
class Form1 final : public forms::Form {
public:
    Form1();

private:
    void Command1_Click();
};
