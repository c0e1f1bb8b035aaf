// The game itself, started as the player starts it, with a clock on it. Modes:
//   start          quits once the title screen's first frame is out; prints start_ms
//   first ROUTE    walks a route from the title screen, looking at each screen for a child's
//                  moment; prints how long each hand-over took to the new screen's first frame
//   loop N         walks to the chooser, then the game's loop N times; prints each hand-over
//   memory         plays the whole game (both activities, twice); prints the peak memory and
//                  the decoded picture bytes held
#include "measure.h"
#include "routes.h"
#include "walker.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"
#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/boxes.h"
#include "shell/controls.h"
#include "shell/form.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/pictures.h"
#include "shell/screens.h"
#include "shell/startup.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace {

using forms::Form;

int screenNumber(const Form& form) {
    const std::type_info& type = typeid(form);
    const std::type_info* const types[] = {&typeid(Form1), &typeid(Form2), &typeid(Form3),
                                           &typeid(Form4), &typeid(Form5), &typeid(Form6),
                                           &typeid(Form7), &typeid(Form8), &typeid(Form9)};
    for (int i = 0; i < 9; ++i)
        if (type == *types[i])
            return i + 1;
    return 0;
}

Form& onView() {
    Form* form = forms::Screens::current().onView();
    if (!form) {
        std::fputs("game-bench: no screen on view\n", stderr);
        std::exit(3);
    }
    return *form;
}

// The boxes of the test answered at once, as a quick child would.
class QuickBoxes final : public forms::Boxes {
public:
    void messageBox(const QString&, int, const QString&) override {}
    QString inputBox(const QString&, const QString&) override { return QStringLiteral("7"); }
};

// A left click in the middle of a control, as the mouse gives it.
void click(QWidget& control) {
    const QPointF centre = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&control, &release);
}

// The hand-over from screen `from` to `to`, made as the child makes it: a click on its control.
QWidget& clickThrough(int from, int to) {
    Form& current = onView();
    const bench::HandOver* step = bench::handOver(from, to);
    if (screenNumber(current) != from || !step) {
        std::fprintf(stderr, "game-bench: Form%d on view, expected Form%d\n", screenNumber(current),
                     from);
        std::exit(3);
    }
    const double clicked = bench::nowMs();
    click(current.control(step->control));
    Form& shown = onView();
    if (screenNumber(shown) != to) {
        std::fprintf(stderr, "game-bench: Form%d came on view, expected Form%d\n",
                     screenNumber(shown), to);
        std::exit(3);
    }
    if (std::getenv("ZABAVA_BENCH_DETAIL"))
        bench::report("handler:Form" + std::to_string(from) + ">Form" + std::to_string(to),
                      bench::nowMs() - clicked);
    return shown;
}

// With ZABAVA_BENCH_DETAIL, the peak memory once each screen's first frame is out.
void reportMemoryAfter(int to) {
    if (std::getenv("ZABAVA_BENCH_DETAIL"))
        bench::report("hwm-after:Form" + std::to_string(to), double(bench::peakResidentKb()));
}

// Walks `segments` through the real game, then runs `finished`.
std::unique_ptr<bench::Walker> walking(std::vector<bench::Segment> segments,
                                       std::function<void()> finished) {
    return std::make_unique<bench::Walker>(std::move(segments), clickThrough, std::move(finished),
                                           reportMemoryAfter);
}

// Bytes of the pictures as shown: every picture box at its device size (or its own size, when
// it is not stretched), and the largest button face.
qint64 shownBytes() {
    qint64 bytes = 0;
    qint64 largestFace = 0;
    for (Form* form : forms::Screens::current().made()) {
        const qreal ratio = form->devicePixelRatioF();
        for (auto* box : form->findChildren<forms::PictureBox*>()) {
            const QSize size =
                box->stretches() ? box->size() * ratio : forms::Pictures::pixelSize(box->picture());
            bytes += qint64(size.width()) * size.height() * 4;
        }
        for (auto* button : form->findChildren<forms::PictureButton*>()) {
            const QSize face = button->faceRect().size() * ratio;
            largestFace = std::max(largestFace, qint64(face.width()) * face.height() * 4);
        }
    }
    return bytes + largestFace;
}

void quit() {
    QCoreApplication::exit(0);
}

// How many decodes the window thread had to make itself, for want of one made ahead.
void reportDecodesAndQuit() {
    bench::report("decoded_on_demand", double(forms::Pictures::shared().decodedOnDemand()));
    quit();
}

} // namespace

int main(int argc, char* argv[]) {
    const char* mode = argc > 1 ? argv[1] : "";
    std::function<void()> started;
    QuickBoxes boxes;
    std::unique_ptr<bench::Walker> walker;

    if (!std::strcmp(mode, "start")) {
        started = [] {
            bench::afterNextFrame(forms::screen<Form1>(), [] {
                bench::report("start_ms", bench::nowMs() - bench::spawnedAtMs());
                bench::report("hwm_kb", double(bench::peakResidentKb()));
                quit();
            });
        };
    } else if (!std::strcmp(mode, "first") && argc > 2) {
        const bool riddlesFirst = !std::strcmp(argv[2], "riddles");
        walker = walking(std::vector<bench::Segment>{{riddlesFirst ? bench::routeRiddlesFirst
                                                                   : bench::routeTestFirst,
                                                      bench::dwellMs(), "first"}},
                         reportDecodesAndQuit);
    } else if (!std::strcmp(mode, "loop") && argc > 2) {
        std::vector<bench::Segment> segments{{bench::routeTestFirst, 50, nullptr}};
        for (int i = std::atoi(argv[2]); i > 0; --i)
            segments.push_back({bench::loop, bench::dwellMs(), "later"});
        walker = walking(std::move(segments), reportDecodesAndQuit);
    } else if (!std::strcmp(mode, "memory")) {
        walker =
            walking(std::vector<bench::Segment>{{bench::wholePlay, bench::dwellMs(), nullptr}}, [] {
                bench::report("hwm_kb", double(bench::peakResidentKb()));
                bench::report("decoded_bytes", double(forms::Pictures::shared().decodedBytes()));
                bench::report("shown_bytes", double(shownBytes()));
                for (const char* part : {"RssAnon", "RssFile", "RssShmem"})
                    bench::report(part, double(bench::statusKb(part)));
                quit();
            });
    } else if (!std::strcmp(mode, "paint")) {
        // Where a switch's time goes: each screen drawn whole, many times, off the window system.
        started = [] {
            QTimer::singleShot(0, [] {
                auto time = [](const char* name, Form& form) {
                    forms::Pictures::shared().prepare(zabava::picturesShownOn(typeid(form)),
                                                      form.devicePixelRatioF());
                    forms::Pictures::shared().waitForPrepared();
                    QImage target(form.size() * form.devicePixelRatioF(),
                                  QImage::Format_ARGB32_Premultiplied);
                    target.setDevicePixelRatio(form.devicePixelRatioF());
                    const double firstBegan = bench::nowMs();
                    form.render(&target);
                    bench::report(std::string("first-paint:") + name, bench::nowMs() - firstBegan);
                    std::vector<double> times;
                    for (int i = 0; i < 60; ++i) {
                        const double began = bench::nowMs();
                        form.render(&target);
                        times.push_back(bench::nowMs() - began);
                    }
                    std::sort(times.begin(), times.end());
                    bench::report(std::string("paint:") + name, times[times.size() / 2]);
                };
                time("Form1", forms::screen<Form1>());
                time("Form2", forms::screen<Form2>());
                time("Form3", forms::screen<Form3>());
                time("Form4", forms::screen<Form4>());
                time("Form5", forms::screen<Form5>());
                time("Form6", forms::screen<Form6>());
                time("Form7", forms::screen<Form7>());
                time("Form8", forms::screen<Form8>());
                time("Form9", forms::screen<Form9>());
                quit();
            });
        };
    } else {
        std::fputs("usage: game-bench start | first riddles|test | loop N | memory | paint\n",
                   stderr);
        return 2;
    }
    if (walker)
        started = [&walker, &boxes] {
            forms::setBoxes(&boxes);
            bench::afterNextFrame(forms::screen<Form1>(), [&walker] { walker->start(); });
        };
    const int status = zabava::runGame(argv[0], started);
    forms::setBoxes(nullptr);
    return status;
}
