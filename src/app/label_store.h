#pragma once

#include <list>
#include <string>
#include <string_view>

namespace app {

// The texts of the current editor that controls show without copying (the mode labels, later
// the sample lines). Strings keep their place as more are appended, so the pointers handed
// out stay valid until the store is destroyed, after the controls that show them.
class LabelStore {
public:
    const char* Append(std::string_view text) { return strings_.emplace_back(text).c_str(); }

private:
    std::list<std::string> strings_;
};

}  // namespace app
