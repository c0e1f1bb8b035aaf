#pragma once

#include "form.h"

/// The title screen: "Поиграй с Нелли!" and the button that turns to the introduction.
class Form1 final : public forms::Form {
public:
    Form1();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;

private:
    void Command1_Click();
};
