#pragma once

#include "riddles/riddle_page.h"

class Form6;

/// The second riddle page; its answer is Image5.
class Form5 final : public riddles::RiddlePage<Form5, Form6> {
public:
    Form5();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;
};
