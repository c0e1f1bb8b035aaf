/*
 * Describes a riddle page as data and passes it to RiddlePage, whose constructor links the clicks.
 * Solving it shows Form6 before this page is hidden; a wrong guess leaves the page on view under a
 * message.
 */
#include "riddles/form5.h"

#include "riddles/form6.h"

using namespace forms;

namespace {

// Boxes are in design units, which pixels() converts when the controls are drawn. Without stretch,
// Image4 is painted unscaled from its top left corner, so a replacement picture of another size
// would no longer fit its box.
const riddles::RiddleDesign riddleDesign{
    .screen =
        {
            .caption = "Form5",
            .clientSize = {12930, 6795},
            .controls =
                {
                    {.name = "Image5",
                     .kind = ControlKind::Image,
                     .box = {7320, 3600, 4905, 2865},
                     .picture = "form5-image5",
                     .stretch = true},
                    // Shown at its own size: the picture is exactly as big as its box.
                    {.name = "Image4",
                     .kind = ControlKind::Image,
                     .box = {960, 3840, 4500, 2625},
                     .picture = "form5-image4"},
                    {.name = "Image3",
                     .kind = ControlKind::Image,
                     .box = {7440, 240, 4800, 2580},
                     .picture = "form5-image3",
                     .stretch = true},
                    {.name = "Image2",
                     .kind = ControlKind::Image,
                     .box = {720, 120, 4560, 2970},
                     .picture = "form5-image2",
                     .stretch = true},
                    // The background reaches a little past the right and the bottom.
                    {.name = "Image1",
                     .kind = ControlKind::Image,
                     .box = {0, 0, 12960, 6825},
                     .picture = "form5-background",
                     .stretch = true},
                },
        },
    .right = "Image5",
    .wrong = {"Image4", "Image3", "Image2"},
};

} // namespace

// Refers into the table instead of copying it, so the page and readers of designTable share one
// object.
const ScreenDesign& Form5::designTable = riddleDesign.screen;

Form5::Form5()
    : RiddlePage(riddleDesign) {}
