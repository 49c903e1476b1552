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

}  // namespace clipora
