#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/core/fatal_error_texts.h"

// The toolkit's graphics state for one display cycle: the video mode, the two interface fonts
// and the icons loaded from the data library, and the screen size. FatalError is the toolkit's
// one way of stopping on an unrecoverable condition.
namespace toolkit {

inline constexpr int kIconSlots = 128;

// Switches to mode (through 640 x 480 x 16 first), loads fonts and icons from the open data
// library and shows the pointer. Options bit 5 selects the VESA method of SVGA initialisation.
// Every start is paired with a StopSession before the next.
void StartSession(int mode, int options, int libraryHandle);
// Frees icons and fonts, detaches the mouse and restores the mode found at the start.
void StopSession();

int ScreenWidth();
int ScreenHeight();

// The interface font is the regular one; title bars use the bold one.
int RegularFontSlot();
int RegularFontHeight();
int BoldFontSlot();
int BoldFontHeight();
void SelectRegularFont();
void SelectBoldFont();

// Pixel-run data of an icon slot (null when empty), its width in pixels and length in bytes.
const uint8_t* IconData(int slot);
int IconWidth(int slot);
int IconLength(int slot);
// Loads a library entry into a slot; a missing or unreadable entry leaves it empty.
void LoadIcon(int slot, const char* entryName, int width);
void FreeIcon(int slot);

// The error screen in text mode; waits for a key and ends the program with exit code 1.
[[noreturn]] void FatalError(std::string_view text);

// The start state of the session (frees what it holds), for tests.
void ResetScreenSession();

}  // namespace toolkit
