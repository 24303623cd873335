#pragma once

#include "toolkit/core/child_list.h"

namespace toolkit {

class Control;

// The part of a window that holds its children. The ChildList lives inside the container, so
// every window has one and a window without a child list cannot arise.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The children are gone by now: Window destroys them while they can still see a whole
    // Window as their parent.
    virtual ~Container() = default;
    // Moves the focus to child when it is one of the children: the old focused child loses
    // its focus state and child gains it. An unknown child leaves the focus pointer where it
    // was (its holder is told it lost and regained the focus).
    virtual void SetFocusChild(Control* child);

    // 0 when appended, 1 when control was already a child.
    int AddChild(Control* control);
    // 0 when removed, 1 when control was not a child.
    int RemoveChild(Control* control);

    ChildList& Children() { return children_; }
    const ChildList& Children() const { return children_; }

private:
    // Owns its elements; the Window destructor destroys them.
    ChildList children_;
};

}  // namespace toolkit
