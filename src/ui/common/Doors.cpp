#include "ui/common/Doors.h"

#include <unordered_map>

namespace brevant::ui::doors {

namespace {

std::unordered_map<std::type_index, std::any>& registry()
{
    static std::unordered_map<std::type_index, std::any> opened;
    return opened;
}

}  // namespace

void set(std::type_index request, std::any door) { registry()[request] = std::move(door); }

const std::any* find(std::type_index request)
{
    const auto found = registry().find(request);
    return found == registry().end() ? nullptr : &found->second;
}

}  // namespace brevant::ui::doors
