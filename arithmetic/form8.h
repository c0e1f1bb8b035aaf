#pragma once

#include "shell/form.h"

#include <QtGlobal>

/// The arithmetic test: the grade table, the count of right answers on request, and the buttons
/// to try again, to go back to the chooser and to go on to the farewell.
class Form8 final : public forms::Form {
public:
    Form8();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;

    /// Asks all ten questions in order, each in an input box, and says after each one whether
    /// the answer was right. The count of right answers starts again from 0 with every run. It
    /// touches no control and shows or hides no screen.
    void Test();

    /// The right answers of the latest run so far.
    qint16 rightAnswerCount() const { return RightAnswerCount; }

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    qint16 RightAnswerCount = 0;
};
