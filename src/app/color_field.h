#pragma once

namespace app {

// The width and the height of the RGB dialog's colour field.
inline constexpr int kColourFieldSize = 256;

// The colour field with its top left corner at (left, top), in a 5-6-5 mode: columns are red,
// bands of 8 rows are blue, and green runs along the lines.
void DrawColourField(int left, int top);

}  // namespace app
