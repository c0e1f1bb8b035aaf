#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace forms {

namespace {

// The designs name Windows fonts; the built-in Liberation fonts have their metrics and Cyrillic.
struct FontStandIn {
    const char* requested;
    const char* builtIn;
};
constexpr FontStandIn fontStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
};

constexpr const char* builtInFontFiles[] = {
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSans-BoldItalic.ttf",
    ":/fonts/LiberationSansNarrow-Regular.ttf",
};

// The built-in font that stands in for a design's font. Asked for by its own name, it is found
// at once; a Windows name would first send Qt through fontconfig's whole fallback list, which
// is slow and, depending on the system's fonts, might not end at the stand-in at all.
QString builtInFamily(std::string_view requested) {
    for (const FontStandIn& standIn : fontStandIns)
        if (requested == standIn.requested)
            return QString::fromLatin1(standIn.builtIn);
    return text(requested);
}

} // namespace

void loadBuiltInFonts() {
    for (const char* file : builtInFontFiles)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QtTranslations::QtTranslations(QApplication& app)
    : m_translator(new QTranslator(&app)) {}

void QtTranslations::read() {
    m_read = m_translator->load(QStringLiteral(":/i18n/qtbase_ru.qm"));
}

void QtTranslations::install() {
    if (m_read)
        QCoreApplication::installTranslator(m_translator);
}

void prepareApplication() {
    // One style and its own light palette, so that the system's theme changes nothing.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // The boxes and anything else without a design font.
    QApplication::setFont(font({.points = 9.75}));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The game decides itself when it ends: when no screen is left on view.
    QApplication::setQuitOnLastWindowClosed(false);
}

QColor colour(ColourValue value) {
    if ((value & 0xFF000000u) == 0)
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const QPalette palette = QApplication::palette();
    switch (value) {
    case system_colour::windowBackground:
        return palette.color(QPalette::Base);
    case system_colour::windowText:
        return palette.color(QPalette::Text);
    case system_colour::applicationWorkspace:
        return palette.color(QPalette::Dark);
    case system_colour::highlight:
        return palette.color(QPalette::Highlight);
    case system_colour::buttonFace:
        return palette.color(QPalette::Button);
    case system_colour::buttonText:
        return palette.color(QPalette::ButtonText);
    }
    throw std::invalid_argument("unknown system colour " + std::to_string(value & 0xFF));
}

QFont font(const FontDesign& design) {
    QFont result(builtInFamily(design.family));
    result.setPixelSize(int(std::lround(design.points * 96.0 / 72.0)));
    result.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    result.setItalic(design.italic);
    return result;
}

QFont font(const ControlDesign& control) {
    return font(control.font.value_or(FontDesign{}));
}

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace forms
