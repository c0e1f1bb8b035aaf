// The two modal boxes of the game: a message with an OK button, and a prompt with a one-line
// field. Handlers call MessageBox and InputBox; behind them stands a Boxes object, the real one
// unless a test has put scripted answers in its place.
#pragma once

#include <QString>

namespace forms {

/// The style numbers of MessageBox.
namespace box_style {
inline constexpr int okOnly = 0;
inline constexpr int exclamation = 48;
} // namespace box_style

class Boxes {
public:
    virtual ~Boxes() = default;
    /// Shows `text` modally until the child closes the box.
    virtual void messageBox(const QString& text, int style, const QString& title) = 0;
    /// Asks modally for one line of text; returns it exactly as typed, or the empty text when
    /// the box is cancelled in any way.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;
};

/// Puts `boxes` in place of the real boxes (nullptr: the real ones again). The caller keeps
/// ownership.
void setBoxes(Boxes* boxes);

/// A modal message: style 0 an OK button alone, 48 OK with the exclamation icon. Without a title
/// it carries the application's name.
void MessageBox(const QString& text, int style, const QString& title = QString());

/// A modal prompt with `title`, an empty field, OK and Cancel.
QString InputBox(const QString& prompt, const QString& title);

} // namespace forms
