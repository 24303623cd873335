#include "resources/color_role.h"

#include <stdexcept>

namespace resources {

namespace {

// The inverse of the list column. It is built at compile time, where a position out of range
// or given twice stops the build, so every position 0 to 30 names exactly one role.
constexpr std::array<int, kColorRoleCount> MakeListOrder() {
    std::array<int, kColorRoleCount> order{};
    order.fill(-1);
    for (int index = 0; index < kColorRoleCount; ++index) {
        const int position = kColorRoles[static_cast<size_t>(index)].listPosition;
        if (position < 0 || position >= kColorRoleCount ||
            order[static_cast<size_t>(position)] != -1) {
            throw std::logic_error("the list positions must be 0 to 30, each once");
        }
        order[static_cast<size_t>(position)] = index;
    }
    return order;
}

constexpr std::array<int, kColorRoleCount> kListOrder = MakeListOrder();

}  // namespace

const ColorRoleInfo& RoleAtListPosition(int position) {
    return kColorRoles[static_cast<size_t>(kListOrder.at(static_cast<size_t>(position)))];
}

}  // namespace resources
