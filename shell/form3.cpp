/*
 * Offers the choice between two games: each button shows its own next screen and hides this one,
 * and the arithmetic one then also starts the test.
 */
#include "form3.h"

#include "arithmetic/form8.h"
#include "riddles/form4.h"

using namespace forms;

namespace {

// Listing order sets the stacking only; focus goes by focusOrder, so Command1 has it first
// although Command2 is listed above it. Command2 gives no colour and gets the system's button
// face; Command1's 0x00FFFF80 holds blue, green, red in that order, thus red 128, green 255, blue
// 255.
const ScreenDesign formDesign{
    .caption = "Form3",
    .clientSize = {13665, 6120},
    .place = TwipsPoint{3120, 1965},
    .controls =
        {
            {.name = "Command2",
             .kind = ControlKind::CommandButton,
             .caption = "Выбрать!",
             .box = {10560, 5160, 2535, 855},
             .font = FontDesign{.points = 19.5, .bold = true},
             .picture = "button",
             .focusOrder = 2},
            {.name = "Command1",
             .kind = ControlKind::CommandButton,
             .caption = "Выбрать!",
             .box = {360, 5160, 3015, 855},
             .font = FontDesign{.points = 19.5, .bold = true},
             .backColour = 0x00FFFF80,
             .picture = "button",
             .focusOrder = 1},
            {.name = "Label2",
             .kind = ControlKind::Label,
             .caption = "Вычисли!",
             .box = {10440, 3600, 2775, 1095},
             .font = FontDesign{.points = 24, .bold = true},
             .transparent = true},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .caption = "Выбери! Помоги Нелли найти лишний эпизод.",
             .box = {360, 2520, 3615, 2535},
             .font = FontDesign{.points = 24, .bold = true},
             .transparent = true},
            {.name = "Image1",
             .kind = ControlKind::Image,
             .box = {0, 0, 13680, 6120},
             .picture = "form3-background",
             .stretch = true},
        },
};

} // namespace

const ScreenDesign& Form3::designTable = formDesign;

Form3::Form3()
    : Form(formDesign) {
    // onClick() looks the name up among the controls Form has just built and throws if it is
    // missing, so a misspelt name shows as soon as the screen is made.
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

// "Выбрать!" on the left: the first riddle page takes the chooser's place.
void Form3::Command1_Click() {
    forms::screen<Form4>().setVisible(true);
    forms::screen<Form3>().setVisible(false);
}

// "Выбрать!" on the right: the arithmetic test comes on view, the chooser goes, and the first
// question is asked.
void Form3::Command2_Click() {
    forms::screen<Form8>().setVisible(true);
    forms::screen<Form3>().setVisible(false);
    // Runs last, with Form8 already on view and the chooser gone.
    forms::screen<Form8>().Test();
}
