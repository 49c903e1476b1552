#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clipora {

// What Start Clipping makes of red and blue. The core has one difference, a - b; blue
// minus red is that with the inputs swapped.
enum class SceneOperation { Intersection, Union, RedMinusBlue, BlueMinusRed, ExclusiveOr };

inline constexpr SceneOperation DEFAULT_OPERATION = SceneOperation::Intersection;

// "Intersection", "Union", "Red − Blue", "Blue − Red", "Exclusive Or", as the menu has them.
std::string OperationLabel(SceneOperation operation);

// "intersection", "union", "red-minus-blue", "blue-minus-red", "xor": how files and the
// command line name an operation.
std::string OperationName(SceneOperation operation);
// The operation of that name, or nothing for a name that is none of them.
std::optional<SceneOperation> OperationNamed(std::string_view name);
// Why a name is no operation: "operation "sum" is not one of intersection, union, ...".
std::string UnknownOperationProblem(std::string_view name);

}  // namespace clipora
