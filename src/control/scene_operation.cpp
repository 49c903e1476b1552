/*
 * One table ties each operation to its menu label and its typed name, and the lookups in both
 * directions read it, so a name given out is also understood when typed.
 */
#include "control/scene_operation.h"

#include <algorithm>

namespace clipora {

namespace {

struct OperationWords {
    SceneOperation operation;
    const char* label;
    const char* name;
};

constexpr OperationWords WORDS[] = {
    {SceneOperation::Intersection, "Intersection", "intersection"},
    {SceneOperation::Union, "Union", "union"},
    {SceneOperation::RedMinusBlue, "Red \u2212 Blue", "red-minus-blue"},
    {SceneOperation::BlueMinusRed, "Blue \u2212 Red", "blue-minus-red"},
    {SceneOperation::ExclusiveOr, "Exclusive Or", "xor"},
};

// A value without a row gets the first row's words, so the caller always has a valid reference;
// the first row must therefore stay the intersection.
const OperationWords& WordsOf(SceneOperation operation)
{
    const auto found =
        std::find_if(std::begin(WORDS), std::end(WORDS),
                     [operation](const OperationWords& words) { return words.operation == operation; });
    return found != std::end(WORDS) ? *found : WORDS[0];
}

}  // namespace

std::string OperationLabel(SceneOperation operation) { return WordsOf(operation).label; }

std::string OperationName(SceneOperation operation) { return WordsOf(operation).name; }

std::optional<SceneOperation> OperationNamed(std::string_view name)
{
    for (const OperationWords& words : WORDS) {
        // The comparison is exact: "xor" is found, "XOR" is not.
        if (name == words.name)
            return words.operation;
    }
    return std::nullopt;
}

}  // namespace clipora
