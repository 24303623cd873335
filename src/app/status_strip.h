#pragma once

#include <string>

namespace toolkit {
class StaticText;
}

namespace app {

// What the sample window's status strip says: the selected role with its value and the colour
// it shows ("Desktop: 3 (#00AAAA)", "Desktop: 0xF800 (#FF0000)" in the 64K modes), then the
// first text that its background makes unreadable ("Menu Text on Menu: 1.2:1"), if any. When
// both do not fit in `width` pixels of the regular font, the value and then the role are left
// out.
std::string statusStripText(int width);

// Puts that text on the strip's static text without drawing; false when it was there already.
bool fillStatusStrip(toolkit::StaticText& strip);

// Puts that text on the strip, redrawing the strip only when the text changed.
void updateStatusStrip();

}  // namespace app
