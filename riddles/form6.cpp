/*
 * Holds the layout and the answer of a riddle page whose solution leads to Form7. The constructor
 * only hands the table on; RiddlePage builds the form from its screen part and takes the clicks
 * from its right and wrong names.
 */
#include "riddles/form6.h"

#include "riddles/form7.h"

using namespace forms;

namespace {

// The answer here is Image3, not Image5 as on the two pages before, so right and wrong can't be
// copied from them. The background is 13680 wide against a client width of 11910, which cuts off
// 1770 units; its height of 7365 leaves 45 of 7410 bare.
const riddles::RiddleDesign riddleDesign{
    .screen =
        {
            .caption = "Form6",
            .clientSize = {11910, 7410},
            .controls =
                {
                    {.name = "Image5",
                     .kind = ControlKind::Image,
                     .box = {6840, 3360, 4080, 3840},
                     .picture = "form6-image5",
                     .stretch = true},
                    {.name = "Image4",
                     .kind = ControlKind::Image,
                     .box = {1320, 3720, 3840, 3480},
                     .picture = "form6-image4",
                     .stretch = true},
                    {.name = "Image3",
                     .kind = ControlKind::Image,
                     .box = {6720, 480, 3960, 2640},
                     .picture = "form6-image3",
                     .stretch = true},
                    {.name = "Image2",
                     .kind = ControlKind::Image,
                     .box = {960, 600, 4185, 2760},
                     .picture = "form6-image2",
                     .stretch = true},
                    // Wider than the window, so its right part is cut off; it stops short of the
                    // bottom, where a strip of the window's own colour shows.
                    {.name = "Image1",
                     .kind = ControlKind::Image,
                     .box = {0, 0, 13680, 7365},
                     .picture = "form6-background",
                     .stretch = true},
                },
        },
    .right = "Image3",
    .wrong = {"Image5", "Image4", "Image2"},
};

} // namespace

const ScreenDesign& Form6::designTable = riddleDesign.screen;

// The table has static storage, which meets RiddlePage's demand that it outlive the page.
Form6::Form6()
    : RiddlePage(riddleDesign) {}
