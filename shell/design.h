// The declarative description of a screen: what the screen's design tables say, as data.
// One builder (Form) turns any such description into a live window.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace forms {

/// A box in twips: left, top, width, height (1440 twips to the inch, 15 to a pixel at 96 dpi).
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

/// Twips to logical pixels, rounded to the nearest pixel.
constexpr int pixels(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

enum class ControlKind { CommandButton, Label, Image, TextBox, Frame };

/// A colour as a design gives it: 0x00BBGGRR, or 0x800000nn for the system colour number nn.
using ColourValue = std::uint32_t;

/// The system colours the game's designs use.
namespace system_colour {
inline constexpr ColourValue windowBackground = 0x80000005;
inline constexpr ColourValue windowText = 0x80000008;
inline constexpr ColourValue applicationWorkspace = 0x8000000C;
inline constexpr ColourValue highlight = 0x8000000D;
inline constexpr ColourValue buttonFace = 0x8000000F;
inline constexpr ColourValue buttonText = 0x80000012;
} // namespace system_colour

struct FontDesign {
    std::string_view family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class Alignment { Left, Centre };

struct ControlDesign {
    std::string_view name;
    int index = -1; ///< place in a control array, -1 for a control of its own
    ControlKind kind = ControlKind::Label;
    std::string_view caption; ///< a caption, or a text box's first text
    TwipsRect box;
    std::optional<FontDesign> font; ///< none: the default font
    std::optional<ColourValue> foreColour;
    std::optional<ColourValue> backColour;
    std::string_view picture; ///< a built-in picture's name
    bool stretch = false;     ///< a picture fills its box instead of showing at its own size
    bool transparent = false; ///< a label shows what lies beneath it around its letters
    Alignment alignment = Alignment::Left;
    int focusOrder = 0;         ///< place in the focus order from 1; 0 takes no focus
    std::string_view container; ///< the frame that holds the control, if any
};

struct ScreenDesign {
    std::string_view caption;
    TwipsSize clientSize;
    std::optional<TwipsPoint> place;     ///< none: the window system's default place
    std::vector<ControlDesign> controls; ///< in stacking order, topmost first
};

} // namespace forms
