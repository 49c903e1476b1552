#pragma once

#include <string_view>

namespace clipora::clip_check {

// Which input the clip is given first: the scene's red or the pair's a ("ab"), or the
// other ("ba"). The intersection must not depend on it.
enum class ArgumentOrder { Given, Swapped };

inline std::string_view OrderName(ArgumentOrder order) { return order == ArgumentOrder::Given ? "ab" : "ba"; }

}  // namespace clipora::clip_check
