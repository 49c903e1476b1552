#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>

#include "control/clip_step_through.h"

namespace clipora {

// Whether a picture file name ends in .png or .svg (in any case), the two kinds written.
bool IsPicturePath(const QString& path);

// Writes the current frame to `path`, atomically: a PNG of `frame`'s pixels, or an SVG
// of the scene's vector paths at `size` logical pixels, with the current step of `steps`
// over them when a step-through is on show. The reason for a failure goes to `error`.
bool ExportPicture(const QString& path, const QImage& frame, QSize size, std::string& error,
                   const ClipStepThrough* steps = nullptr);

}  // namespace clipora
