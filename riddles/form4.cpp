/*
 * Sets up a riddle page from one table, which places four pictures on a background and names the
 * one that solves the riddle. RiddlePage links those four names to clicks: a wrong guess opens a
 * box, the answer shows Form5 and then hides this page. The click handlers are instantiated here,
 * hence the include of Form5, which the header only declares.
 */
#include "riddles/form4.h"

#include "riddles/form5.h"

using namespace forms;

namespace {

// The names in right and wrong must match control names in the list, since clicks are linked by
// name. Image1 is in neither, so RiddlePage gives it no handler.
const riddles::RiddleDesign riddleDesign{
    .screen =
        {
            .caption = "Form4",
            .clientSize = {12480, 6810},
            .controls =
                {
                    {.name = "Image5",
                     .kind = ControlKind::Image,
                     .box = {960, 240, 4200, 2760},
                     .picture = "form4-image5",
                     .stretch = true},
                    {.name = "Image4",
                     .kind = ControlKind::Image,
                     .box = {6840, 480, 4065, 2640},
                     .picture = "form4-image4",
                     .stretch = true},
                    {.name = "Image3",
                     .kind = ControlKind::Image,
                     .box = {7680, 3480, 3960, 2775},
                     .picture = "form4-image3",
                     .stretch = true},
                    {.name = "Image2",
                     .kind = ControlKind::Image,
                     .box = {1680, 3480, 4200, 2820},
                     .picture = "form4-image2",
                     .stretch = true},
                    // The background reaches a little below the client area.
                    {.name = "Image1",
                     .kind = ControlKind::Image,
                     .box = {0, 0, 12480, 6840},
                     .picture = "form4-background",
                     .stretch = true},
                },
        },
    .right = "Image5",
    .wrong = {"Image4", "Image3", "Image2"},
};

} // namespace

const ScreenDesign& Form4::designTable = riddleDesign.screen;

Form4::Form4()
    : RiddlePage(riddleDesign) {}
