/*
 * Drops from a polygon those direct children that carry the tag TAG_TO_REMOVE; the children of the
 * ones kept are not looked at.
 */
#include "scene/cell_merging.h"

#include <algorithm>

namespace clipora {

bool HasTag(const std::string& tag, const Polygon_2D& polygon)
{
    return std::find(polygon.m_tags.begin(), polygon.m_tags.end(), tag) != polygon.m_tags.end();
}

void RemoveTaggedChildren(Polygon_2D& polygon)
{
    std::erase_if(polygon.m_children,
                  [](const std::unique_ptr<Polygon_2D>& child) { return HasTag(TAG_TO_REMOVE, *child); });
}

}  // namespace clipora
