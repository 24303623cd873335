#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// A keystroke as the BIOS stores it: the scan code and the character (0 for extended keys).
struct BiosKey {
    uint8_t scan = 0;
    uint8_t ch = 0;
    bool operator==(const BiosKey&) const = default;
};

// Bits of the BIOS shift-state word.
inline constexpr uint16_t kShiftRight = 0x01;
inline constexpr uint16_t kShiftLeft = 0x02;
inline constexpr uint16_t kShiftCtrl = 0x04;
inline constexpr uint16_t kShiftAlt = 0x08;
inline constexpr uint16_t kShiftScrollLock = 0x10;
inline constexpr uint16_t kShiftNumLock = 0x20;
inline constexpr uint16_t kShiftCapsLock = 0x40;
inline constexpr uint16_t kShiftInsert = 0x80;
// Either Shift key.
inline constexpr uint16_t kEitherShift = kShiftLeft | kShiftRight;

// The BIOS keyboard buffer and shift-state word. Backends put keystrokes in; the kit takes
// them out one at a time.
class Keyboard {
public:
    // The BIOS buffer holds 15 keystrokes; further ones are dropped, as the BIOS beeps them away.
    static constexpr size_t kCapacity = 15;

    // False when the keystroke was dropped: buffer full, or the low-level handler has it.
    bool Push(BiosKey key);
    std::optional<BiosKey> Pop();
    void Clear() { count_ = 0; }
    bool Empty() const { return count_ == 0; }

    uint16_t ShiftState() const { return shiftState_; }
    void SetShiftState(uint16_t state) { shiftState_ = state; }

    // While the low-level handler is installed, keystrokes bypass the BIOS buffer.
    void SetLowLevel(bool on) { lowLevel_ = on; }
    bool LowLevel() const { return lowLevel_; }

private:
    std::array<BiosKey, kCapacity> ring_{};
    size_t head_ = 0;
    size_t count_ = 0;
    uint16_t shiftState_ = 0;
    bool lowLevel_ = false;
};

Keyboard& TheKeyboard();
void ResetKeyboard();

}  // namespace platform
