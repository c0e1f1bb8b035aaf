#include "form3.h"

using namespace forms;

namespace {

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

Form3::Form3()
    : Form(formDesign) {}
