// The screens of the running game: one instance of each screen class, made on its first
// reference and kept to the end; what happens when no screen is left on view; and the report
// of an error that escapes a handler.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace forms {

class Form;

class Screens : public QObject {
    Q_OBJECT
public:
    /// `end` ends the program with a status; by default it leaves the event loop.
    explicit Screens(std::function<void(int status)> end = {});
    ~Screens() override;

    static Screens& current();
    static bool exists();

    /// The one instance of screen class F, made now if this is the first reference.
    template <class F> F& get() {
        auto found = m_screens.find(typeid(F));
        if (found != m_screens.end())
            return static_cast<F&>(*found->second);
        auto made = std::make_unique<F>();
        F& screen = *made;
        m_order.push_back(made.get());
        m_screens.emplace(typeid(F), std::move(made));
        return screen;
    }

    template <class F> bool isMade() const { return m_screens.count(typeid(F)) != 0; }

    /// Every screen made so far, in the order they were made.
    const std::vector<Form*>& made() const { return m_order; }

    /// The screen on view, or nullptr.
    Form* onView() const;

    /// Ends the program: with status 0 when nothing is left on view, 1 after an unhandled error.
    void end(int status);

    /// A screen went out of view; once control is back in the event loop, the program ends if
    /// no screen is on view any more.
    void noteHidden();

private:
    std::function<void(int)> m_end;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> m_screens;
    std::vector<Form*> m_order;
    bool m_checkQueued = false;
};

/// The one instance of screen class F, as a handler names it.
template <class F> F& screen() {
    return Screens::current().get<F>();
}

/// Runs a Click handler. An error that escapes it stops it; the program reports the error in a
/// box and on standard error, and ends with a non-zero status.
void runHandler(const std::function<void()>& handler);

} // namespace forms
