/*
 * Writes a scene as plain text, taking the top-level polygons in drawing order and walking down
 * each one's children depth first, a parent's line before theirs.
 */
#include "scene_dump.h"

#include <string>

namespace clipora::clip_check {

namespace {

void DumpPolygon(std::FILE* out, const std::string& path, const Polygon_2D& polygon)
{
    // Vertices are printed as stored; the position and angle beside them are not applied to them.
    std::fprintf(
        out,
        "%s name=%s pos=%.17g,%.17g angle=%.17g fill=%d fillcolor=0x%06X linecolor=0x%06X width=%d ring=",
        path.c_str(), polygon.m_name.c_str(), polygon.m_position.m_x, polygon.m_position.m_y, polygon.m_angle,
        polygon.m_fillStyle, polygon.m_fillColor, polygon.m_lineColor, polygon.m_lineWidth);
    const char* separator = "";
    for (const VertexPtr& v : polygon.m_vertices) {
        std::fprintf(out, "%s%.17g,%.17g", separator, v->m_x, v->m_y);
        separator = " ";
    }
    std::fputc('\n', out);
    // The child's index is added to its parent's path, so child 1 of 2.0 becomes 2.0.1.
    for (std::size_t k = 0; k < polygon.m_children.size(); ++k)
        DumpPolygon(out, path + "." + std::to_string(k), *polygon.m_children[k]);
}

}  // namespace

void DumpScene(std::FILE* out, const Scene& scene)
{
    const std::vector<std::shared_ptr<const Polygon_2D>> polygons = DrawingOrder(scene);
    for (std::size_t i = 0; i < polygons.size(); ++i)
        DumpPolygon(out, std::to_string(i), *polygons[i]);
}

}  // namespace clipora::clip_check
