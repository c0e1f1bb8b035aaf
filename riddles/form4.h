#pragma once

#include "riddles/riddle_page.h"

class Form5;

/// The first riddle page; its answer is Image5.
class Form4 final : public riddles::RiddlePage<Form4, Form5> {
public:
    Form4();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;
};
