// How the game looks on every machine: the palette and style it draws with, its built-in fonts,
// and the mapping of design colours and fonts onto Qt's.
#pragma once

#include "design.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

class QApplication;
class QTranslator;

namespace forms {

/// Sets up the style, palette and Russian locale that every screen and box expects. Call once,
/// right after the application object is made.
void prepareApplication();

/// Adds the built-in fonts to Qt's font database. Call once, on any thread, once the application
/// object is made; no screen may draw or measure its letters before it has returned.
void loadBuiltInFonts();

/// Qt's own texts in Russian: the OK and Cancel of the boxes, the text field's context menu.
/// Reading them takes a while, and may be done on any thread; they are put in use on the window
/// thread.
class QtTranslations {
public:
    /// Made on the window thread; the translator belongs to the application.
    explicit QtTranslations(QApplication& app);
    /// Reads the built-in translation. On any thread, once.
    void read();
    /// Puts what read() has read in use. On the window thread, once read() has returned.
    void install();

private:
    QTranslator* m_translator;
    bool m_read = false;
};

/// A design colour: an 0x00BBGGRR value or a system colour 0x800000nn, as the palette has it now.
/// Throws std::invalid_argument for a system colour the game does not know.
QColor colour(ColourValue value);

/// A design font. Sizes are given in points at 96 dpi and set in logical pixels, so that text
/// keeps its place in the twips layout whatever the screen's dpi (Qt scales the rest).
QFont font(const FontDesign& design);

/// A control's design font, or the designs' default font where it names none.
QFont font(const ControlDesign& control);

/// A design's text, in UTF-8, as Qt's string.
QString text(std::string_view utf8);

} // namespace forms
