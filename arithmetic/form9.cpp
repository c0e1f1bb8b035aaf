#include "form9.h"

using namespace forms;

namespace {

const ScreenDesign formDesign{
    .caption = "Form9",
    .clientSize = {12015, 6630},
    .controls =
        {
            {.name = "Command1",
             .kind = ControlKind::CommandButton,
             .caption = "Выход.",
             .box = {360, 5400, 1815, 735},
             .font = FontDesign{.points = 19.5, .bold = true},
             .picture = "button",
             .focusOrder = 1},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .caption = "Дорогой друг, спасибо тебе за игру. С тобой было очень весело! "
                        "Заходи еще!",
             .box = {240, 240, 3975, 3375},
             .font = FontDesign{.points = 19.5, .bold = true},
             .transparent = true},
            // At its own size from 8 px left of the window: its left and bottom edges are cut
            // off and a strip of the window's own colour shows along the right.
            {.name = "Image1",
             .kind = ControlKind::Image,
             .box = {-120, 0, 12000, 6750},
             .picture = "form9-background"},
        },
};

} // namespace

const ScreenDesign& Form9::designTable = formDesign;

Form9::Form9()
    : Form(formDesign) {
    onClick("Command1", [this] { Command1_Click(); });
}

// "Выход.": with no screen left on view the game ends.
void Form9::Command1_Click() {
    forms::screen<Form9>().Hide();
}
