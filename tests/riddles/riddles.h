// What the riddle tests share: the riddle screens by caption, for tests whose data rows name
// them, and clicks that come in through the window, as the mouse's do.
#pragma once

#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/form3.h"

#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace riddles_test {

/// The screen with `caption`, made now if it was not made before.
inline forms::Form& screenNamed(const QString& caption) {
    if (caption == QLatin1String("Form3"))
        return forms::screen<Form3>();
    if (caption == QLatin1String("Form4"))
        return forms::screen<Form4>();
    if (caption == QLatin1String("Form5"))
        return forms::screen<Form5>();
    if (caption == QLatin1String("Form6"))
        return forms::screen<Form6>();
    if (caption == QLatin1String("Form7"))
        return forms::screen<Form7>();
    throw std::invalid_argument("no riddle screen " + caption.toStdString());
}

/// Whether the screen with `caption` has been made.
inline bool isMade(const forms::Screens& screens, const QString& caption) {
    if (caption == QLatin1String("Form3"))
        return screens.isMade<Form3>();
    if (caption == QLatin1String("Form4"))
        return screens.isMade<Form4>();
    if (caption == QLatin1String("Form5"))
        return screens.isMade<Form5>();
    if (caption == QLatin1String("Form6"))
        return screens.isMade<Form6>();
    if (caption == QLatin1String("Form7"))
        return screens.isMade<Form7>();
    throw std::invalid_argument("no riddle screen " + caption.toStdString());
}

/// A left click at `point` of the window's client area, delivered by the window to whatever
/// lies there.
inline void clickAt(QWidget& form, QPoint point) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
}

/// A left click in the middle of a control, through its window.
inline void clickOn(QWidget& control) {
    clickAt(*control.window(), control.mapTo(control.window(), control.rect().center()));
}

} // namespace riddles_test
