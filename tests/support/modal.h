// Drives the real modal boxes from inside their own event loop, as a child would: a short timer
// finds the box that has just opened (QApplication::activeModalWidget), notes what it shows and
// answers it with the next step of a script.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace testing {

/// What one box showed when it opened.
struct BoxSeen {
    bool isInput = false; ///< an input box (a field to type into) or a message box
    QString title;        ///< the title bar's text
    QString text;         ///< the message, or the input box's prompt
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; ///< the buttons' texts, in the box's order
    QString field;       ///< what the field held when the box opened
    Qt::TextFormat textFormat = Qt::AutoText;
};

class ModalScript : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(QWidget* box)>;

    ModalScript();
    ~ModalScript() override;

    /// Queues the answer to the next box that opens.
    ModalScript& then(Step step);
    /// Queues `count` copies of a step.
    ModalScript& repeat(int count, const Step& step);

    const QList<BoxSeen>& seen() const { return m_seen; }
    /// Boxes that opened after the script had run out; each was closed and counted here.
    int unexpected() const { return m_unexpected; }
    bool finished() const { return m_steps.empty(); }

    // Steps for an input box.
    static Step type(const QString& text);  ///< types the text key by key, then presses Enter
    static Step paste(const QString& text); ///< puts the text in the field at once, then Enter
    static Step clickOk();                  ///< presses OK with the mouse, field as it is
    static Step clickCancel();              ///< presses Cancel with the mouse
    static Step escape();                   ///< presses Esc
    static Step closeWindow();              ///< closes the box with its close box
    // Steps for a message box.
    static Step ok();    ///< presses OK with the mouse
    static Step enter(); ///< presses Enter
    /// Runs `check` while the box is still open, then answers with `step`.
    static Step checkThen(std::function<void(QWidget* box)> check, Step step);

private:
    void poll();

    QTimer m_timer;
    std::deque<Step> m_steps;
    QList<BoxSeen> m_seen;
    int m_unexpected = 0;
};

/// Notes what a box shows.
BoxSeen describe(QWidget* box);

} // namespace testing
