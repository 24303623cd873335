#pragma once

// The shapes every control's Draw is made of. Each draws with the kit at screen coordinates,
// edges inclusive, and leaves the kit's colour at the last one it used; callers hide the mouse.
namespace toolkit::paint {

// The colours of one ring of a bevel or an edge.
struct Ring {
    unsigned topLeft;
    unsigned bottomRight;
};

// A raised ring: the left and top edges, with the corners they share with the others, in
// topLeft, the right and bottom edges in bottomRight.
void Bevel(int left, int top, int right, int bottom, Ring ring);
// Two rings, the inner one a pixel inside the outer.
void Bevel(int left, int top, int right, int bottom, Ring outer, Ring inner);

// A ring whose bottomRight colour takes the right and bottom edges and both shared corners.
void Edge(int left, int top, int right, int bottom, Ring ring);

// The sunken well of an edit field, a list or a check box: two edges, the inner a pixel inside.
void SunkenField(int left, int top, int right, int bottom, Ring outer, Ring inner);

// A disabled text, engraved: highlight one pixel right of and below the shadow, which stands
// at the graphics cursor position (x, y). The font and its justification are the caller's.
void EngravedText(int x, int y, const char* text, int count, unsigned highlight, unsigned shadow);

// The dotted outline of the focus, in the current colour.
void FocusRectangle(int left, int top, int right, int bottom);

// A check mark three pixels thick in the 10 x 10 cell at (x, y).
void CheckMark(int x, int y, unsigned colour);

}  // namespace toolkit::paint
