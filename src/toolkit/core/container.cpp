#include "toolkit/core/container.h"

#include "toolkit/core/control.h"

namespace toolkit {

void Container::SetFocusChild(Control* child) {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    if (list.Focus() != child) list.Focus()->SetFocusState(0);
    list.SetFocus(child);
    list.Focus()->SetFocusState(1);
}

int Container::AddChild(Control* control) {
    // Contains leaves the cursor on the last child, so children are appended in creation order.
    if (children_.Contains(control)) return 1;
    children_.InsertAfterCursor(control);
    return 0;
}

int Container::RemoveChild(Control* control) {
    return children_.Remove(control) ? 0 : 1;
}

}  // namespace toolkit
