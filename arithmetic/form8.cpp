/*
 * Runs a ten-question arithmetic quiz through input and message boxes, and lays out the screen on
 * which its score can be read. A static table describes the controls; the constructor hands it to
 * Form and ties the four buttons to handlers by control name. Test() resets and fills
 * RightAnswerCount, and the score button merely copies that member into the text box, so a new
 * result appears only after a run and then a click. No code works out the grade: the child looks
 * the count up in the printed table. The other buttons repeat the quiz or hand over to a
 * neighbouring screen.
 */
#include "form8.h"

#include "form9.h"
#include "questions.h"
#include "shell/boxes.h"
#include "shell/form3.h"

#include <QLabel>
#include <QLineEdit>

using namespace forms;

namespace {

// The grade labels of the table: opaque, centred, in the narrow face.
constexpr FontDesign gradeFont{.family = "Arial Narrow", .points = 9.75};
// The range labels beside them: the default font on light grey.
constexpr ColourValue rangeBack = 0x00E0E0E0;
// The table's two headings.
constexpr FontDesign headingFont{.bold = true};
constexpr ColourValue headingText = 0x00800080;

// Boxes are left, top, width and height at 15 units to a pixel: 8610 by 5070 gives the 574 by 338
// window that bench/floor_bench.cpp uses for this screen. A control with a container is measured
// from that container; the headings' top of 360 would otherwise lie above Frame1, which starts at
// 960. Table rows are paired by their top and not by index: "1 - 3" is Label3 index 1 and its
// grade "2" is Label4 index 0, both at 720, while Label4 index 1 is a heading.
const ScreenDesign formDesign{
    .caption = "",
    .clientSize = {8610, 5070},
    .controls =
        {
            {.name = "Command4",
             .kind = ControlKind::CommandButton,
             .caption = "Попробовать еще?",
             .box = {2160, 4440, 3495, 495},
             .font = FontDesign{.points = 13.5, .bold = true},
             .picture = "button",
             .focusOrder = 5},
            {.name = "Command3",
             .kind = ControlKind::CommandButton,
             .caption = "Назад",
             .box = {240, 4440, 1455, 495},
             .font = FontDesign{.points = 18, .bold = true},
             .picture = "button",
             .focusOrder = 4},
            {.name = "Frame1",
             .kind = ControlKind::Frame,
             .caption = "Таблица соответствия",
             .box = {120, 960, 2055, 2175},
             .foreColour = system_colour::highlight,
             .backColour = system_colour::windowBackground},
            {.name = "Label4",
             .index = 4,
             .kind = ControlKind::Label,
             .caption = "5",
             .box = {1080, 1800, 885, 270},
             .font = gradeFont,
             .foreColour = 0x00004000,
             .backColour = 0x00C0FFC0,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label4",
             .index = 3,
             .kind = ControlKind::Label,
             .caption = "4",
             .box = {1080, 1440, 885, 270},
             .font = gradeFont,
             .foreColour = 0x00008080,
             .backColour = 0x00C0FFFF,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label4",
             .index = 2,
             .kind = ControlKind::Label,
             .caption = "3",
             .box = {1080, 1080, 885, 270},
             .font = gradeFont,
             .foreColour = 0x000040C0,
             .backColour = 0x00C0E0FF,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label4",
             .index = 0,
             .kind = ControlKind::Label,
             .caption = "2",
             .box = {1080, 720, 885, 270},
             .font = gradeFont,
             .foreColour = 0x000000C0,
             .backColour = 0x00C0C0FF,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label3",
             .index = 4,
             .kind = ControlKind::Label,
             .caption = "10",
             .box = {90, 1800, 975, 270},
             .backColour = rangeBack,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label3",
             .index = 3,
             .kind = ControlKind::Label,
             .caption = "7 - 9",
             .box = {90, 1440, 975, 270},
             .backColour = rangeBack,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label3",
             .index = 2,
             .kind = ControlKind::Label,
             .caption = "4 - 6",
             .box = {90, 1080, 975, 270},
             .backColour = rangeBack,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label3",
             .index = 1,
             .kind = ControlKind::Label,
             .caption = "1 - 3",
             .box = {90, 720, 975, 270},
             .backColour = rangeBack,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label4",
             .index = 1,
             .kind = ControlKind::Label,
             .caption = "Оценка",
             .box = {1080, 360, 885, 275},
             .font = headingFont,
             .foreColour = headingText,
             .backColour = system_colour::applicationWorkspace,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Label3",
             .index = 0,
             .kind = ControlKind::Label,
             .caption = "Результат",
             .box = {90, 360, 975, 275},
             .font = headingFont,
             .foreColour = headingText,
             .backColour = system_colour::applicationWorkspace,
             .alignment = Alignment::Centre,
             .container = "Frame1"},
            {.name = "Command2",
             .kind = ControlKind::CommandButton,
             .caption = "Дальше",
             .box = {6240, 4200, 2175, 615},
             .font = FontDesign{.points = 19.5, .bold = true},
             .picture = "button",
             .focusOrder = 3},
            {.name = "Command1",
             .kind = ControlKind::CommandButton,
             .caption = "узнать оценку",
             .box = {120, 240, 2415, 495},
             .font = FontDesign{.points = 13.5, .bold = true},
             .picture = "button",
             .focusOrder = 2},
            {.name = "Text1",
             .kind = ControlKind::TextBox,
             .caption = "оценка",
             .box = {5880, 960, 1335, 495},
             .font = FontDesign{.points = 13.5, .bold = true},
             .foreColour = 0x000000C0,
             .alignment = Alignment::Centre,
             .focusOrder = 1},
            {.name = "Label2",
             .kind = ControlKind::Label,
             .caption = "Количество правильных ответов",
             .box = {5520, 360, 2535, 735},
             .font = FontDesign{.points = 12},
             .foreColour = 0x00800000,
             .transparent = true},
            {.name = "Image1",
             .kind = ControlKind::Image,
             .box = {0, 0, 8640, 5100},
             .picture = "form8-background"},
        },
};

} // namespace

// Bound to the same object the constructor passes to Form, so a design read ahead and the screen
// built later come from one table.
const ScreenDesign& Form8::designTable = formDesign;

Form8::Form8()
    : Form(formDesign) {
    // The strings must match the .name entries of formDesign; the compiler can't notice a renamed
    // control. Each handler captures this, so it must not outlive the form.
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
    onClick("Command3", [this] { Command3_Click(); });
    onClick("Command4", [this] { Command4_Click(); });
}

// Works through the whole table with no early way out: a cancelled box gives an empty text, which
// is judged wrong, and the next question follows.
void Form8::Test() {
    // Reset here and not in the callers, so that each run starts from 0 whoever starts it. The ten
    // entries can raise it to 10 at most, far inside qint16.
    RightAnswerCount = 0;
    for (const arithmetic::Question& question : arithmetic::questions) {
        const QString answer =
            forms::InputBox(arithmetic::text(question.prompt), arithmetic::text(question.title));
        // Compares text, not numbers: for "2*2*2*3" the expected text is "24", so "024" fails on
        // its length alone.
        const bool right = arithmetic::isRightAnswer(answer, arithmetic::text(question.answer));
        // While this box is open the count still leaves out the current question: after two right
        // answers, rightAnswerCount() gives 2 during the third verdict, even if that one is right
        // too.
        forms::MessageBox(right ? QStringLiteral("правильно") : QStringLiteral("неправильно"),
                          box_style::exclamation, arithmetic::text(question.messageTitle));
        // The answer counts once the child has read the verdict.
        if (right)
            ++RightAnswerCount;
    }
}

// "узнать оценку": the label gains its colon and the box shows the count of the latest run.
void Form8::Command1_Click() {
    label("Label2").setText(QStringLiteral("Количество правильных ответов:"));
    // This is the number of right answers, not the grade: 8 falls in the row "7 - 9", which the
    // table marks as 4. Before the first run it shows 0.
    textBox("Text1").setText(QString::number(RightAnswerCount));
}

// "Дальше": the farewell takes the test's place.
void Form8::Command2_Click() {
    // Shown before this screen is hidden, because the game ends once no screen is left on view.
    forms::screen<Form9>().Show();
    forms::screen<Form8>().Hide();
}

// "Назад": back to the chooser.
void Form8::Command3_Click() {
    // The same order as in Command2_Click, for the same reason. The count is left alone, so it
    // stays until the next Test().
    forms::screen<Form3>().Show();
    forms::screen<Form8>().Hide();
}

// "Попробовать еще?": all ten questions again.
void Form8::Command4_Click() {
    // Text1 keeps the earlier figure during and after the new run, until Command1_Click copies the
    // count again.
    Test();
}
