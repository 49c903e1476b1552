#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace clipora {

// What Start Clipping makes of red and blue. The core has one difference, a - b; blue
// minus red is that with the inputs swapped.
enum class SceneOperation { Intersection, Union, RedMinusBlue, BlueMinusRed, ExclusiveOr };

inline constexpr SceneOperation DEFAULT_OPERATION = SceneOperation::Intersection;

// Every operation, in the order the menu lists them.
inline constexpr std::array<SceneOperation, 5> ALL_OPERATIONS{
    SceneOperation::Intersection, SceneOperation::Union, SceneOperation::RedMinusBlue,
    SceneOperation::BlueMinusRed, SceneOperation::ExclusiveOr};

// "Intersection", "Union", "Red − Blue", "Blue − Red", "Exclusive Or", as the menu has them.
std::string OperationLabel(SceneOperation operation);

// The operation's name where it is typed: "intersection", "union", "red-minus-blue",
// "blue-minus-red", "xor".
std::string OperationName(SceneOperation operation);
// The operation of such a name, exactly as written; none for any other text.
std::optional<SceneOperation> OperationNamed(std::string_view name);

}  // namespace clipora
