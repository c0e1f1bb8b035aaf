// A screen of the game: a top-level window built from its design, with its controls at their
// design boxes. Screen classes derive from it and attach their Click handlers.
#pragma once

#include "design.h"
#include "screens.h"

#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;

namespace forms {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const ScreenDesign& design);

    /// Brings the screen on view, in front and active; on a screen already on view it does
    /// nothing.
    void Show() { setVisible(true); }
    /// Takes the screen out of view; it keeps its state.
    void Hide() { setVisible(false); }
    void setVisible(bool visible) override;

    /// Out of view, a screen needs no window pixels of its own: releaseWindow() lets go of them
    /// (a few megabytes), and prepareWindow() makes them again at the window's size ahead of
    /// need, so that coming on view costs a paint alone. Either does nothing on view.
    void releaseWindow();
    void prepareWindow();

    /// A control by its design name (and index, for a control array). Throws std::out_of_range
    /// for a name the design does not have.
    QWidget& control(std::string_view name, int index = -1) const;
    QLabel& label(std::string_view name, int index = -1) const;
    QLineEdit& textBox(std::string_view name) const;

    const ScreenDesign& design() const { return m_design; }

    /// The controls in the design's stacking order, topmost first.
    const std::vector<QWidget*>& controls() const { return m_controls; }

protected:
    /// Attaches `handler` to the Click of the button or picture `name`.
    void onClick(std::string_view name, std::function<void()> handler);

    void hideEvent(QHideEvent* event) override;

private:
    QWidget* make(const ControlDesign& control, QWidget* parent);

    const ScreenDesign& m_design;
    std::vector<QWidget*> m_controls; // parallel to m_design.controls
};

/// The object name a control carries: "Command1", or "Label3(2)" in a control array.
QString controlName(std::string_view name, int index);

} // namespace forms
