/*
 * Sets up and takes down the graphics state that the toolkit draws with. StartSession remembers
 * the current video mode, switches modes, starts the mouse, then loads fonts and icons through the
 * stored library handle; StopSession releases them and restores the mode. All of it lives in one
 * Session object, which the query functions read. A mode or font that fails ends the program
 * through FatalError, while an icon that fails leaves its slot empty and is reported.
 */
#include "toolkit/core/screen_session.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "platform/kit.h"
#include "platform/report.h"
#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/font_registry.h"
#include "resources/settings_entry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/text_panel.h"

namespace toolkit {

namespace {

constexpr int kSafeMode = 18;         // every start passes through 640 x 480 x 16
constexpr int kLastPlainMode = 23;    // above: SVGA initialisation first
constexpr int kLastPaletteMode = 31;  // above: direct colours
constexpr int kVesaOption = 0x20;
constexpr int kLargestFont = 32767;
constexpr int32_t kIconLimit = 65535;  // icon entries must be smaller
constexpr int kIconWidth = 32;
constexpr const char* kIconEntries[] = {"ICON00.SPR", "ICON01.SPR", "ICON02.SPR", "ICON03.SPR",
                                        "ICON04.SPR"};

struct Icon {
    std::unique_ptr<uint8_t[]> data;  // the entry as stored: pixel runs; null = empty
    int width = 0;
    int length = 0;
};

struct LoadedFont {
    int slot = 0;
    int height = 0;
    // Registered with the font registry, which only borrows it: freed after releaseFont.
    std::unique_ptr<uint8_t[]> data;
};

// A previousMode of -1 means that no start has recorded a mode yet; StopSession then leaves the
// video mode alone.
struct Session {
    bool started = false;
    int libraryHandle = 0;
    int options = 0;
    int requestedMode = kSafeMode;
    int previousMode = -1;
    int width = 0, height = 0;
    LoadedFont regular, bold;
    std::array<Icon, kIconSlots> icons;
    std::set<std::string> iconsReported;  // kept from one session to the next
};

Session& S() {
    // Built at the first call, so the queries also work before any session and return zeros.
    static Session session;
    return session;
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kIconSlots;
}

// Reads an entry of the open library into a new buffer of its size; null, with the reason in
// why, when the entry is missing, unreadable or outside [1, largest].
std::unique_ptr<uint8_t[]> ReadWholeEntry(const char* name, int32_t largest, int& size,
                                          std::string& why) {
    resources::DataLibrary& library = resources::TheDataLibrary();
    const int handle = S().libraryHandle;
    if (handle == 0) {
        why = "no data library is open";
        return nullptr;
    }
    const int32_t found = library.entrySize(name, handle);
    // Tested before the general negative case, so that a missing entry and an unreadable directory
    // get different reasons.
    if (found == resources::DataLibrary::kNotFound) {
        why = "there is no such entry";
        return nullptr;
    }
    if (found < 0) {
        why = "its directory cannot be read";
        return nullptr;
    }
    if (found < 1 || found > largest) {
        why = "it holds " + std::to_string(found) + " bytes, not 1 to " + std::to_string(largest);
        return nullptr;
    }
    // The non-throwing form turns a failed allocation into a reason like the others, so a caller
    // can carry on without the entry.
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[static_cast<size_t>(found)]);
    if (!data) {
        why = "out of memory";
        return nullptr;
    }
    // readMore gets no entry name and so depends on the entrySize call above; keep other reads on
    // this handle from coming between them. The count is cast to 16 bits, which loses nothing
    // because the callers' limits are 32767 and 65534.
    const int read = library.readMore(data.get(), static_cast<uint16_t>(found), handle);
    if (read != resources::DataLibrary::kOk) {
        why = read == resources::DataLibrary::kIoError ? "its data cannot be read"
                                                       : "its data runs past the end of the file";
        return nullptr;
    }
    // Written only on success; after a failure the caller's own value stands.
    size = static_cast<int>(found);
    return data;
}

// The error screen and an empty icon name nothing; standard error says which entry and why.
void ReportEntry(const char* kind, const char* entryName, const std::string& why) {
    platform::ReportError(std::string("cannot load the ") + kind + " \"" + entryName + "\" from " +
                          resources::TheDataLibrary().pathOf(S().libraryHandle) + ": " + why);
}

void LoadFont(LoadedFont& font, const char* entryName) {
    font.data.reset();
    int size = 0;
    std::string why;
    font.data = ReadWholeEntry(entryName, kLargestFont, size, why);
    resources::FontRegistry& registry = resources::TheFontRegistry();
    // A damaged image is refused by the registry and stops the start like a missing one.
    font.slot = font.data ? registry.registerFont(font.data.get(), static_cast<size_t>(size)) : 0;
    // Slot 0 stands for both failures. If the buffer exists, the registry refused it; if not, why
    // holds the reason from reading. FatalError does not return, so the height below is measured
    // only for a registered font.
    if (font.slot == 0) {
        ReportEntry("font", entryName, font.data ? "the font image is damaged" : why);
        FatalError(fatal::kFontNotLoaded);
    }
    // The sample mixes capitals with letters that reach below the baseline; 6 is its length.
    font.height = registry.textHeight("ABCgjp", 6);
}

void SetMode(int mode, int options) {
    kit::SetVideoMode(kSafeMode);
    if (kit::GetVideoMode() != kSafeMode) FatalError(fatal::kVideoModeNotAvailable);
    // Mode 18 skips this step, mode 25 needs SVGA initialisation, and mode 40 needs it as well as
    // the direct colours below. The initialisation has to precede the switch to the requested
    // mode.
    if (mode > kLastPlainMode && kit::SvgaInit((options & kVesaOption) != 0 ? 1 : 0) == 0) {
        FatalError(fatal::kSvgaInitFailed);
    }
    kit::SetVideoMode(mode);
    // Asks for the mode in force rather than the one requested, so the 16-colour replacements
    // follow what the screen is really using.
    if (kit::GetVideoMode() == kSafeMode) {
        resources::ApplySixteenColourReplacements(resources::TheLiveScheme());
    }
    if (mode > kLastPaletteMode) kit::InitDirectColours();
}

void FreeFonts() {
    // The registry lets go before the buffers are freed. Slots and heights return to 0, which is
    // what the font queries give until the next start.
    resources::TheFontRegistry().releaseFont(-1);
    S().regular = LoadedFont();
    S().bold = LoadedFont();
}

}  // namespace

void StartSession(int mode, int options, int libraryHandle) {
    Session& s = S();
    if (s.started) FatalError(fatal::kSessionRunning);
    // Stored before any loading, because ReadWholeEntry takes the handle from the session.
    s.libraryHandle = libraryHandle;
    s.requestedMode = mode;
    s.options = options;
    // Has to be read before SetMode, which switches to mode 18 at once and would hide the mode to
    // restore.
    s.previousMode = kit::GetVideoMode();
    SetMode(mode, options);
    s.started = true;
    InitMouse();
    LoadFont(s.regular, "systm12.cff");
    LoadFont(s.bold, "systm12b.cff");
    SelectRegularFont();
    // The kit reports the last column and row, so 639 becomes a width of 640.
    s.width = kit::GetMaxX() + 1;
    s.height = kit::GetMaxY() + 1;
    s.icons = {};
    for (int i = 0; i < static_cast<int>(std::size(kIconEntries)); ++i) {
        // Entries land one slot up: ICON00.SPR goes to slot 1 and ICON04.SPR to slot 5. Slot 0 is
        // left empty.
        LoadIcon(i + 1, kIconEntries[i], kIconWidth);
    }
}

void StopSession() {
    Session& s = S();
    for (int slot = 0; slot < kIconSlots; ++slot) FreeIcon(slot);
    // The pointer and the input go while the graphics mode is still set; the mode is restored
    // last.
    HideMouse();
    ShutdownInput();
    FreeFonts();
    if (s.previousMode != -1) {
        kit::EraseScreen();
        kit::SetVideoMode(s.previousMode);
        kit::EraseScreen();
    }
    // Lets the next StartSession pass its check. iconsReported is kept, so a missing icon is not
    // reported again in the next cycle.
    s.started = false;
}

int ScreenWidth() {
    return S().width;
}

int ScreenHeight() {
    return S().height;
}

int RegularFontSlot() {
    return S().regular.slot;
}

int RegularFontHeight() {
    return S().regular.height;
}

int BoldFontSlot() {
    return S().bold.slot;
}

int BoldFontHeight() {
    return S().bold.height;
}

void SelectRegularFont() {
    resources::TheFontRegistry().selectFont(S().regular.slot);
}

void SelectBoldFont() {
    resources::TheFontRegistry().selectFont(S().bold.slot);
}

const uint8_t* IconData(int slot) {
    // The session keeps ownership: the pointer is good only until the slot is loaded again or
    // freed, or the session stops.
    return ValidSlot(slot) ? S().icons[static_cast<size_t>(slot)].data.get() : nullptr;
}

int IconWidth(int slot) {
    return ValidSlot(slot) ? S().icons[static_cast<size_t>(slot)].width : 0;
}

int IconLength(int slot) {
    return ValidSlot(slot) ? S().icons[static_cast<size_t>(slot)].length : 0;
}

void LoadIcon(int slot, const char* entryName, int width) {
    if (!ValidSlot(slot)) return;
    // The old icon goes before the read, so a failed load cannot leave a previous picture in the
    // slot.
    FreeIcon(slot);
    int size = 0;
    std::string why;
    std::unique_ptr<uint8_t[]> data = ReadWholeEntry(entryName, kIconLimit - 1, size, why);
    if (!data) {
        // Once a run: every display cycle loads the icons again.
        if (S().iconsReported.insert(entryName).second) ReportEntry("icon", entryName, why);
        return;
    }
    Icon& icon = S().icons[static_cast<size_t>(slot)];
    icon.data = std::move(data);
    // The width is the caller's word; it is not checked against the data.
    icon.width = width;
    icon.length = size;
}

void FreeIcon(int slot) {
    if (ValidSlot(slot)) S().icons[static_cast<size_t>(slot)] = Icon();
}

void FatalError(std::string_view text) {
    // Does not go through StopSession, so it also works from a start that is only half done, with
    // no fonts loaded. The keyboard and mouse hooks are released before the panel waits for its
    // key.
    kit::SetLowLevelKeyboard(0);
    kit::ReleaseMouseHandler();
    ShowTextPanel({{"An error has occured in the program."},
                   {std::string(text), true},
                   {"To determine how to solve this problem please contact Fenwright."},
                   {"Press any key to continue..."}});
    kit::ResetTextScreen();
    std::exit(1);
}

void ResetScreenSession() {
    // The registry must release the fonts before the assignment below replaces the session. That
    // assignment also forgets the icons already reported; the video mode and the input are not
    // touched.
    FreeFonts();
    S() = Session();
}

}  // namespace toolkit
