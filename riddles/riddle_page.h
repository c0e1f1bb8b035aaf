// A riddle page: a background and four pictures on it. Three pictures are wrong guesses and say
// so in a box; the fourth is the answer and turns to the next page. The pages keep no score: a
// child may guess as often as they like, and a page is the same each time it comes on view.
#pragma once

#include "shell/boxes.h"
#include "shell/form.h"
#include "shell/screens.h"

#include <array>
#include <string_view>

namespace riddles {

/// What tells one riddle page from another: its design and which of its pictures is the answer.
struct RiddleDesign {
    forms::ScreenDesign screen;
    std::string_view right;                ///< the picture that solves the riddle
    std::array<std::string_view, 3> wrong; ///< the three wrong guesses
};

/// The riddle page `ThisPage`, followed by the screen `NextPage` when it is solved.
template <class ThisPage, class NextPage> class RiddlePage : public forms::Form {
protected:
    /// `riddle` must outlive the page: the designs are tables of the program.
    explicit RiddlePage(const RiddleDesign& riddle)
        : Form(riddle.screen) {
        for (std::string_view picture : riddle.wrong)
            onClick(picture, [this] { WrongPicture_Click(); });
        onClick(riddle.right, [this] { RightPicture_Click(); });
    }

private:
    // A wrong guess: the page stays as it is and a box says so.
    void WrongPicture_Click() {
        forms::screen<ThisPage>().Show();
        forms::MessageBox(QStringLiteral("неправильно"), 0);
    }

    // The answer: the next screen takes this page's place.
    void RightPicture_Click() {
        forms::screen<NextPage>().Show();
        forms::screen<ThisPage>().Hide();
    }
};

} // namespace riddles
