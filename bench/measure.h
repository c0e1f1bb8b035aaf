// What the game's benchmarks and their floor programs share: the clock, the moment a window's
// frame reaches the window system, and the figures they print for bench/driver.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

namespace bench {

/// CLOCK_MONOTONIC in milliseconds; the driver reads the same clock just before it starts a
/// child, so that a child can tell how long it has been running since exec.
inline double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The driver's clock reading taken just before this process was started, or -1.
inline double spawnedAtMs() {
    const char* value = std::getenv("ZABAVA_BENCH_T0");
    return value ? std::strtod(value, nullptr) : -1;
}

/// A line of /proc/self/status in kB ("VmHWM", "RssAnon", "RssFile", "RssShmem"), or -1.
inline long statusKb(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (!std::strncmp(line, field, length) && line[length] == ':') {
            kb = std::atol(line + length + 1);
            break;
        }
    std::fclose(status);
    return kb;
}

/// Peak resident memory of this process so far, in kB.
inline long peakResidentKb() {
    return statusKb("VmHWM");
}

/// One figure for the driver: "name value".
inline void report(const std::string& name, double value) {
    std::printf("%s %.4f\n", name.c_str(), value);
    std::fflush(stdout);
}

/// Calls `done` once, after the next paint of `window` has been drawn and handed to the window
/// system: the paint events of a window and of its children, and the flush that follows them,
/// all run inside one call from the event loop, so an event posted from the first of those paint
/// events is delivered only once that frame is out. The window itself may get no paint event of
/// its own where opaque children cover it, hence the watch on every widget of the window.
class NextFrame : public QObject {
public:
    NextFrame(QWidget& window, std::function<void()> done)
        : m_window(window)
        , m_done(std::move(done)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &m_window)
            return false;
        if (!m_seen) {
            m_seen = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    auto done = std::move(m_done);
                    deleteLater();
                    done();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_done;
    bool m_seen = false;
};

inline void afterNextFrame(QWidget& window, std::function<void()> done) {
    new NextFrame(window, std::move(done));
}

/// How long a child looks at a screen before clicking: a child takes at least this long to
/// see a screen and reach for the mouse. The game decodes the next screens' pictures meanwhile.
inline int dwellMs() {
    const char* value = std::getenv("ZABAVA_BENCH_DWELL_MS");
    return value ? std::atoi(value) : 250;
}

} // namespace bench
