#pragma once

#include "riddles/riddle_page.h"

class Form7;

/// The third riddle page; its answer is Image3.
class Form6 final : public riddles::RiddlePage<Form6, Form7> {
public:
    Form6();

    /// The screen's design, for what must know it before the screen is made.
    static const forms::ScreenDesign& designTable;
};
