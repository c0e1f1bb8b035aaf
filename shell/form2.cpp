/*
 * Lays out the introduction as a table and hands over to Form3 when its button is clicked.
 */
#include "form2.h"

#include "form3.h"

#include <introduction.h>

using namespace forms;

namespace {

// With no place given, the window system chooses the position. The picture starts above the
// window: a top of -120 twips is -8 pixels, so its height of 526 pixels ends at 518, the bottom of
// the client area.
const ScreenDesign formDesign{
    .caption = "Form2",
    .clientSize = {15075, 7770},
    .controls =
        {
            {.name = "Command1",
             .kind = ControlKind::CommandButton,
             .caption = "Начать игру!",
             .box = {11400, 6960, 3135, 615},
             .font = FontDesign{.points = 19.5, .bold = true},
             .picture = "button",
             .focusOrder = 1},
            {.name = "Label3",
             .kind = ControlKind::Label,
             .caption = "«Ветряная башня»",
             .box = {600, 6480, 3735, 975},
             .font = FontDesign{.points = 19.5, .bold = true},
             .transparent = true},
            {.name = "Label2",
             .kind = ControlKind::Label,
             .caption = introductionParagraph,
             .box = {5040, 1080, 9615, 6015},
             .font = FontDesign{.points = 18, .bold = true},
             .transparent = true},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .caption = "Кто же такая Нелли?",
             .box = {4800, 360, 4935, 735},
             .font = FontDesign{.points = 19.5, .bold = true, .italic = true},
             .transparent = true},
            {.name = "Image1",
             .kind = ControlKind::Image,
             .box = {0, -120, 15060, 7890},
             .picture = "button",
             .stretch = true},
        },
};

} // namespace

// Refers to the same object the constructor gives to Form, which keeps only a reference, so the
// table has to last as long as the screen.
const ScreenDesign& Form2::designTable = formDesign;

Form2::Form2()
    : Form(formDesign) {
    onClick("Command1", [this] { Command1_Click(); });
}

// "Начать игру!": the chooser takes the introduction's place.
void Form2::Command1_Click() {
    // Form3 comes first so that a screen is still on view when Form2 hides.
    forms::screen<Form3>().setVisible(true);
    forms::screen<Form2>().setVisible(false);
}
