#include "control/scene_operation.h"

namespace clipora {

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
    switch (operation) {
    case SceneOperation::Intersection:
        return "intersection";
    case SceneOperation::Union:
        return "union";
    case SceneOperation::RedMinusBlue:
        return "red-minus-blue";
    case SceneOperation::BlueMinusRed:
        return "blue-minus-red";
    case SceneOperation::ExclusiveOr:
        return "xor";
    }
    return "intersection";
}

std::optional<SceneOperation> OperationNamed(std::string_view name)
{
    for (const SceneOperation operation : ALL_OPERATIONS) {
        if (OperationName(operation) == name)
            return operation;
    }
    return std::nullopt;
}

}  // namespace clipora
