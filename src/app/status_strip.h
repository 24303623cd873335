#pragma once

namespace toolkit {
class StaticText;
}

namespace app {

// Puts the status strip's text on its static text without drawing: the selected role and its
// colour, then the first text that its background makes unreadable, if any. False when the
// text was there already.
bool fillStatusStrip(toolkit::StaticText& strip);

// Puts that text on the strip, redrawing the strip only when the text changed.
void updateStatusStrip();

}  // namespace app
