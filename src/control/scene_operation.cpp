#include "control/scene_operation.h"

#include <array>
#include <utility>

namespace clipora {

namespace {

constexpr std::array<std::pair<SceneOperation, const char*>, 5> OPERATION_NAMES{{
    {SceneOperation::Intersection, "intersection"},
    {SceneOperation::Union, "union"},
    {SceneOperation::RedMinusBlue, "red-minus-blue"},
    {SceneOperation::BlueMinusRed, "blue-minus-red"},
    {SceneOperation::ExclusiveOr, "xor"},
}};

}  // namespace

std::string OperationLabel(SceneOperation operation)
{
    switch (operation) {
    case SceneOperation::Intersection:
        return "Intersection";
    case SceneOperation::Union:
        return "Union";
    case SceneOperation::RedMinusBlue:
        return "Red \u2212 Blue";
    case SceneOperation::BlueMinusRed:
        return "Blue \u2212 Red";
    case SceneOperation::ExclusiveOr:
        return "Exclusive Or";
    }
    return "Intersection";
}

std::string OperationName(SceneOperation operation)
{
    for (const auto& [named, name] : OPERATION_NAMES) {
        if (named == operation)
            return name;
    }
    return OPERATION_NAMES.front().second;
}

std::optional<SceneOperation> OperationNamed(std::string_view name)
{
    for (const auto& [operation, named] : OPERATION_NAMES) {
        if (name == named)
            return operation;
    }
    return std::nullopt;
}

std::string UnknownOperationProblem(std::string_view name)
{
    std::string text = "operation \"" + std::string(name) + "\" is not one of ";
    for (std::size_t k = 0; k < OPERATION_NAMES.size(); ++k)
        text += std::string(k == 0 ? "" : ", ") + OPERATION_NAMES[k].second;
    return text;
}

}  // namespace clipora
