#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "platform/palette.h"
#include "resources/color_role.h"

namespace chromat_dat {

// A text role and the role of the background the toolkit draws it on.
struct TextPair {
    const char* what;
    resources::ColorRole text;
    resources::ColorRole background;
};

inline constexpr std::array<TextPair, 14> kTextPairs{{
    {"active title bar", resources::ColorRole::ActiveTitleBarText,
     resources::ColorRole::ActiveTitleBar},
    {"inactive title bar", resources::ColorRole::InactiveTitleBarText,
     resources::ColorRole::InactiveTitleBar},
    {"menu text", resources::ColorRole::MenuText, resources::ColorRole::Menu},
    {"selected menu text", resources::ColorRole::MenuSelectionBarText,
     resources::ColorRole::MenuSelectionBar},
    {"disabled menu text", resources::ColorRole::MenuShadowInactiveText,
     resources::ColorRole::Menu},
    {"dialog text", resources::ColorRole::DialogText, resources::ColorRole::Dialog},
    // Push buttons, and the captions beside check boxes, radio buttons and lists.
    {"control text", resources::ColorRole::ControlText, resources::ColorRole::Control},
    {"control captions", resources::ColorRole::ControlText, resources::ColorRole::Dialog},
    {"child-window text", resources::ColorRole::ChildWindowText, resources::ColorRole::ChildWindow},
    {"selected text", resources::ColorRole::ChildWindowSelectedText,
     resources::ColorRole::ChildWindowSelectedBackground},
    {"inactive selected text", resources::ColorRole::ChildWindowInactiveSelectedText,
     resources::ColorRole::ChildWindowInactiveSelectedBackground},
    // Edit fields draw their text as child windows do; a disabled one engraves it on Control.
    {"input text", resources::ColorRole::ChildWindowText, resources::ColorRole::ChildWindow},
    {"disabled input text", resources::ColorRole::InputShadowOne, resources::ColorRole::Control},
    // The static text on the status strip, which is filled in the dialog colour.
    {"status strip", resources::ColorRole::DialogText, resources::ColorRole::Dialog},
}};

// Below these WCAG contrast ratios a pair is warned about, or fails.
inline constexpr double kWarnBelow = 3.0;
inline constexpr double kFailBelow = 1.5;

// The colour a value shows in a mode, through the mode's palette (the family by value).
platform::Rgb ShownColour(uint16_t value, unsigned mode);

// The WCAG 2 contrast ratio, 1 to 21.
double ContrastRatio(platform::Rgb a, platform::Rgb b);

// Every pair of the scheme of file as shown in its mode; 1 when a pair fails.
int LintCommand(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace chromat_dat
