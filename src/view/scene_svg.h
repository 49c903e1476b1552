#pragma once

#include <QByteArray>
#include <QSize>

namespace clipora {

// The scene as an SVG drawing of `size` logical pixels: the picture RenderScene paints,
// as vector paths. Where mix modes combine colours (NOT-XOR overlaps, outlines over
// fills) each part of the plane is a path of its own in the colour it ends up with.
QByteArray SceneToSvg(QSize size);

}  // namespace clipora
