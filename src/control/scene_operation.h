#pragma once

#include <string>

namespace clipora {

// What Start Clipping makes of red and blue. The core has one difference, a - b; blue
// minus red is that with the inputs swapped.
enum class SceneOperation { Intersection, Union, RedMinusBlue, BlueMinusRed, ExclusiveOr };

inline constexpr SceneOperation DEFAULT_OPERATION = SceneOperation::Intersection;

// "Intersection", "Union", "Red − Blue", "Blue − Red", "Exclusive Or", as the menu has them.
std::string OperationLabel(SceneOperation operation);

}  // namespace clipora
