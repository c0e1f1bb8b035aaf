// Walks the game's routes the same way in the game's benchmark and in its floor: a child's look
// at each screen, then the hand-over to the next, timed from the click to the first frame of the
// screen that comes on view.
#pragma once

#include "measure.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Segment {
    std::vector<int> route; ///< screens by number, Form1 … Form9
    int dwellMs;            ///< how long the child looks at each screen before the click
    const char* label;      ///< the figure's name; nullptr: not reported
};

class Walker {
public:
    /// Makes the hand-over from screen `from` to screen `to`; returns the window now on view.
    using Switch = std::function<QWidget&(int from, int to)>;

    Walker(std::vector<Segment> segments, Switch makeSwitch, std::function<void()> finished,
           std::function<void(int to)> afterFrame = {})
        : m_segments(std::move(segments))
        , m_switch(std::move(makeSwitch))
        , m_finished(std::move(finished))
        , m_afterFrame(std::move(afterFrame)) {}

    /// Starts walking; the first screen of the first route must be on view already.
    void start() { next(); }

private:
    void next() {
        while (m_segment < m_segments.size() && m_step + 1 >= m_segments[m_segment].route.size()) {
            ++m_segment;
            m_step = 0;
        }
        if (m_segment == m_segments.size()) {
            m_finished();
            return;
        }
        QTimer::singleShot(m_segments[m_segment].dwellMs, [this] { handOver(); });
    }

    void handOver() {
        const Segment& segment = m_segments[m_segment];
        const int from = segment.route[m_step];
        const int to = segment.route[m_step + 1];
        const double clicked = nowMs();
        QWidget& shown = m_switch(from, to);
        afterNextFrame(shown, [this, clicked, from, to, label = segment.label] {
            if (m_afterFrame)
                m_afterFrame(to);
            if (label)
                report(std::string(label) + ":Form" + std::to_string(from) + ">Form" +
                           std::to_string(to),
                       nowMs() - clicked);
            ++m_step;
            next();
        });
    }

    std::vector<Segment> m_segments;
    Switch m_switch;
    std::function<void()> m_finished;
    std::function<void(int)> m_afterFrame;
    std::size_t m_segment = 0;
    std::size_t m_step = 0;
};

} // namespace bench
