/*
 * Shows a thank-you screen with two buttons over a background picture. It derives from Form
 * directly, so it links its own clicks: one button changes to Form3, the other only hides this
 * screen.
 */
#include "riddles/form7.h"

#include "shell/form3.h"

using namespace forms;

namespace {

// Focus order is separate from list order: Command1 stands second in the list but has focusOrder
// 1. The buttons set no backColour, so their caption halo is made from the system's button face
// colour.
const ScreenDesign formDesign{
    .caption = "Form7",
    .clientSize = {11985, 6780},
    .controls =
        {
            {.name = "Command2",
             .kind = ControlKind::CommandButton,
             .caption = "Выход.",
             .box = {9240, 720, 1695, 735},
             .font = FontDesign{.points = 19.5, .bold = true},
             .picture = "button",
             .focusOrder = 2},
            {.name = "Command1",
             .kind = ControlKind::CommandButton,
             .caption = "К загадкам!",
             .box = {2160, 5520, 3495, 855},
             .font = FontDesign{.points = 19.5, .bold = true},
             .picture = "button",
             .focusOrder = 1},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .caption = "Нелли благодарна за помощь!  Отгадай еще несколько загадок.",
             .box = {720, 360, 5895, 2175},
             .font = FontDesign{.points = 19.5, .bold = true},
             .foreColour = 0x00FFFFFF,
             .transparent = true},
            {.name = "Image1",
             .kind = ControlKind::Image,
             .box = {0, 0, 11880, 6750},
             .picture = "form7-background",
             .stretch = true},
        },
};

} // namespace

const ScreenDesign& Form7::designTable = formDesign;

Form7::Form7()
    : Form(formDesign) {
    // Both strings must match control names in formDesign; a control renamed there has to be
    // renamed here too.
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

// "К загадкам!": back to the chooser, from where the riddles start again at the first page.
void Form7::Command1_Click() {
    // Show comes before Hide so that a screen is on view throughout; the other order would pass
    // through the state that ends the game.
    forms::screen<Form3>().Show();
    forms::screen<Form7>().Hide();
}

// "Выход.": with no screen left on view the game ends.
void Form7::Command2_Click() {
    forms::screen<Form7>().Hide();
}
