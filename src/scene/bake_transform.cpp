#include "scene/bake_transform.h"

#include <cmath>

namespace clipora {

namespace {

// The drawing rotation: in a frame whose y grows downwards, a positive angle turns
// counter-clockwise on screen.
Vector_2D Rotate(double a, double b, double cosTheta, double sinTheta)
{
    return {a * cosTheta + b * sinTheta, -a * sinTheta + b * cosTheta};
}

}  // namespace

void BakeTransform(Polygon_2D& polygon, Vector_2D offset, double parentAngle, double parentScaleX,
                   double parentScaleY)
{
    const Vector_2D translation = offset + polygon.m_position;
    const double theta = polygon.m_angle + parentAngle;
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    const double scaleX = polygon.m_scaleX * parentScaleX;
    const double scaleY = polygon.m_scaleY * parentScaleY;

    polygon.m_angle = 0.0;
    polygon.m_scaleY = 1.0;
    polygon.m_scaleX = 1.0;
    polygon.m_position = Vector_2D(0.0, 0.0);

    for (const VertexPtr& vertex : polygon.m_vertices)
        *vertex = Rotate(vertex->m_x * scaleX, vertex->m_y * scaleY, cosTheta, sinTheta) + translation;

    // The child's position enters here and once more in its own translation.
    for (const auto& child : polygon.m_children) {
        const Vector_2D childOffset =
            translation +
            Rotate(child->m_position.m_x * scaleX, child->m_position.m_y * scaleY, cosTheta, sinTheta);
        BakeTransform(*child, childOffset, theta, scaleX, scaleY);
    }
}

}  // namespace clipora
