#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/palette.h"
#include "resources/color_role.h"
#include "resources/color_scheme.h"

namespace resources {

// A text role and the role of the background the toolkit draws it on.
struct TextPair {
    const char* what;
    ColorRole text;
    ColorRole background;
};

inline constexpr std::array<TextPair, 14> kTextPairs{{
    {"active title bar", ColorRole::ActiveTitleBarText, ColorRole::ActiveTitleBar},
    {"inactive title bar", ColorRole::InactiveTitleBarText, ColorRole::InactiveTitleBar},
    {"menu text", ColorRole::MenuText, ColorRole::Menu},
    {"selected menu text", ColorRole::MenuSelectionBarText, ColorRole::MenuSelectionBar},
    {"disabled menu text", ColorRole::MenuShadowInactiveText, ColorRole::Menu},
    {"dialog text", ColorRole::DialogText, ColorRole::Dialog},
    // Push buttons, and the captions beside check boxes, radio buttons and lists.
    {"control text", ColorRole::ControlText, ColorRole::Control},
    {"control captions", ColorRole::ControlText, ColorRole::Dialog},
    {"child-window text", ColorRole::ChildWindowText, ColorRole::ChildWindow},
    {"selected text", ColorRole::ChildWindowSelectedText, ColorRole::ChildWindowSelectedBackground},
    {"inactive selected text", ColorRole::ChildWindowInactiveSelectedText,
     ColorRole::ChildWindowInactiveSelectedBackground},
    // Edit fields draw their text as child windows do; a disabled one engraves it on Control.
    {"input text", ColorRole::ChildWindowText, ColorRole::ChildWindow},
    {"disabled input text", ColorRole::InputShadowOne, ColorRole::Control},
    // The static text on the status strip, which is filled in the dialog colour.
    {"status strip", ColorRole::DialogText, ColorRole::Dialog},
}};

// Below these WCAG contrast ratios a pair is warned about, or fails.
inline constexpr double kWarnBelow = 3.0;
inline constexpr double kFailBelow = 1.5;

// The colour a value shows in a mode, through the mode's palette (the family by value).
platform::Rgb ShownColour(uint16_t value, unsigned mode);

// The WCAG 2 contrast ratio, 1 to 21.
double ContrastRatio(platform::Rgb a, platform::Rgb b);

struct PairContrast {
    double ratio;
    bool identical;  // text and background show the same colour
    bool fails;      // below kFailBelow, as identical colours always are
};

// A pair of a scheme as the toolkit draws it in mode (the 16-colour replacements applied).
PairContrast RatePair(const ColorScheme& shown, const TextPair& pair, unsigned mode);

// A pair with its rating.
struct RatedPair {
    TextPair pair;
    PairContrast rating;
};

// The first pair of kTextPairs that fails, if any.
std::optional<RatedPair> FirstFailingPair(const ColorScheme& shown, unsigned mode);

}  // namespace resources
