// How the game looks on every machine: the palette and style it draws with, its built-in fonts,
// and the mapping of design colours and fonts onto Qt's.
#pragma once

#include "design.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

class QApplication;

namespace forms {

/// Sets up the style, palette and Russian translations that every screen and box expects. Call
/// once, right after the application object is made.
void prepareApplication(QApplication& app);

/// Adds the built-in fonts to Qt's font database. Call once, on any thread, once the application
/// object is made; no screen may draw or measure its letters before it has returned.
void loadBuiltInFonts();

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
