// The floor: the least Qt itself needs for what the game's benchmarks time. A bare QApplication
// with top-level QWidgets of the game's client sizes, each showing one built-in JPEG scaled over
// it, and nothing else. Modes as game-bench's:
//   start          one window as large as the title screen with the title picture, decoded
//                  when needed; quits after its first frame
//   first ROUTE    the same hand-overs as the game, each window made at the click, its picture
//                  decoded beforehand
//   loop N         the same loop of hand-overs between windows already made
#include "measure.h"
#include "routes.h"
#include "walker.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

#include <array>
#include <cstring>
#include <memory>

namespace {

struct ScreenShape {
    QSize client;
    std::optional<QPoint> place;
    const char* picture;
    QSize decoded; // invalid: the picture at its own size
    QPoint at;
};

// Form1 … Form9: client size, place, background and where it is drawn.
const std::array<ScreenShape, 9> shapes = {{
    {{791, 440}, QPoint(75, 31), "form1-background", {792, 441}, {0, 0}},
    {{1005, 518}, {}, "button", {1004, 526}, {0, -8}},
    {{911, 408}, QPoint(208, 131), "form3-background", {912, 408}, {0, 0}},
    {{832, 454}, {}, "form4-background", {832, 456}, {0, 0}},
    {{862, 453}, {}, "form5-background", {864, 455}, {0, 0}},
    {{794, 494}, {}, "form6-background", {912, 491}, {0, 0}},
    {{799, 452}, {}, "form7-background", {792, 450}, {0, 0}},
    {{574, 338}, {}, "form8-background", {}, {0, 0}},
    {{801, 442}, {}, "form9-background", {}, {-8, 0}},
}};

QImage decode(const char* picture, QSize size) {
    QImageReader reader(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(picture)));
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "floor-bench: cannot decode %s\n", picture);
        std::exit(3);
    }
    return image;
}

class Window : public QWidget {
public:
    Window(const ScreenShape& shape, QImage image)
        : m_image(std::move(image))
        , m_at(shape.at) {
        if (shape.place)
            setGeometry(QRect(*shape.place, shape.client));
        else
            resize(shape.client);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(m_at, m_image);
    }

private:
    QImage m_image;
    QPoint m_at;
};

// The windows of a route: pictures decoded up front, windows made on their first showing.
class Windows {
public:
    explicit Windows(const std::vector<int>& screens) {
        for (int screen : screens)
            if (m_images[screen - 1].isNull())
                m_images[screen - 1] =
                    decode(shapes[screen - 1].picture, shapes[screen - 1].decoded);
    }

    Window& get(int screen) {
        auto& window = m_windows[screen - 1];
        if (!window)
            window = std::make_unique<Window>(shapes[screen - 1], m_images[screen - 1]);
        return *window;
    }

private:
    std::array<QImage, 9> m_images;
    std::array<std::unique_ptr<Window>, 9> m_windows;
};

} // namespace

int main(int argc, char* argv[]) {
    const char* mode = argc > 1 ? argv[1] : "";
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    if (!std::strcmp(mode, "start")) {
        const ScreenShape& title = shapes[0];
        Window window(title, decode(title.picture, title.client));
        window.show();
        bench::afterNextFrame(window, [] {
            bench::report("start_ms", bench::nowMs() - bench::spawnedAtMs());
            bench::report("hwm_kb", double(bench::peakResidentKb()));
            QCoreApplication::exit(0);
        });
        return QApplication::exec();
    }

    std::vector<bench::Segment> segments;
    std::vector<int> screens;
    if (!std::strcmp(mode, "first") && argc > 2) {
        const auto& route =
            !std::strcmp(argv[2], "riddles") ? bench::routeRiddlesFirst : bench::routeTestFirst;
        segments.push_back({route, bench::dwellMs(), "first"});
        screens = route;
    } else if (!std::strcmp(mode, "loop") && argc > 2) {
        segments.push_back({bench::routeTestFirst, 50, nullptr});
        for (int i = std::atoi(argv[2]); i > 0; --i)
            segments.push_back({bench::loop, bench::dwellMs(), "later"});
        screens = bench::routeTestFirst;
    } else {
        std::fputs("usage: floor-bench start | first riddles|test | loop N\n", stderr);
        return 2;
    }
    Windows windows(screens);
    bench::Walker walker(
        std::move(segments),
        [&windows](int from, int to) -> QWidget& {
            Window& shown = windows.get(to);
            shown.show();
            shown.activateWindow();
            windows.get(from).hide();
            return shown;
        },
        [] { QCoreApplication::exit(0); });
    Window& first = windows.get(screens.front());
    first.show();
    bench::afterNextFrame(first, [&walker] { walker.start(); });
    return QApplication::exec();
}
