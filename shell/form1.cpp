/*
 * Lays out the title screen as a table and hands over to Form2 when its one button is clicked.
 */
#include "form1.h"

#include "form2.h"

using namespace forms;

namespace {

// The picture comes last in the list and so lies under the rest. At 792 by 441 pixels it covers
// the whole client area of 791 by 440.
const ScreenDesign formDesign{
    .caption = "Form1",
    .clientSize = {11865, 6600},
    .place = TwipsPoint{1125, 465},
    .controls =
        {
            {.name = "Command1",
             .kind = ControlKind::CommandButton,
             .caption = "ИГРАТЬ!",
             .box = {9600, 5640, 2055, 735},
             .font = FontDesign{.points = 19.5, .bold = true},
             .backColour = 0x00FFFFC0,
             .picture = "button",
             .focusOrder = 1},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .caption = "Поиграй с Нелли!",
             .box = {5400, 360, 4695, 1215},
             .font = FontDesign{.points = 24, .bold = true},
             .foreColour = 0x00400000,
             .backColour = 0x00C0FFC0,
             .transparent = true},
            {.name = "Image1",
             .kind = ControlKind::Image,
             .box = {0, 0, 11880, 6615},
             .picture = "form1-background",
             .stretch = true},
        },
};

} // namespace

const ScreenDesign& Form1::designTable = formDesign;

Form1::Form1()
    : Form(formDesign) {
    onClick("Command1", [this] { Command1_Click(); });
}

// "ИГРАТЬ!": the introduction takes the title screen's place.
void Form1::Command1_Click() {
    // Shown before Form1 is hidden: the hide is reported through hideEvent(), and the game ends
    // when no screen is left on view.
    forms::screen<Form2>().setVisible(true);
    forms::screen<Form1>().setVisible(false);
}
