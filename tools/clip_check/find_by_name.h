#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace clipora::clip_check {

// The entry of a family table with the given name, or null.
template <typename Family>
const Family* FindByName(std::span<const Family> families, std::string_view name)
{
    const auto it =
        std::find_if(families.begin(), families.end(), [name](const Family& f) { return f.name == name; });
    return it == families.end() ? nullptr : &*it;
}

}  // namespace clipora::clip_check
