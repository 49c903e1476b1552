#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>

#include "control/clip_step_through.h"
#include "control/scene.h"
#include "control/view_transform.h"

namespace clipora {

// The format a picture named `path` is written in, by its extension in any case: "svg"
// for the vector drawing, else one of the raster formats Qt's image writer has ("png",
// "jpg", "bmp", …); empty when the extension is none of them.
QString PictureFormat(const QString& path);

// Why a picture cannot be written to `path` by its extension, naming the extensions
// that can; empty when PictureFormat knows it.
std::string PictureFormatProblem(const QString& path);

// The raster extensions Qt writes, "bmp", "jpg", "png", …, in its order.
QStringList RasterPictureFormats();

// Writes the current frame to `path`, atomically, in the format its extension names: an
// SVG of the scene's vector paths at `size` logical pixels, with the current step of
// `steps` over them when a step-through is on show, both through `view` as the window
// shows them, or `frame`'s pixels in a raster format. Another extension is refused. The
// reason for a failure goes to `error`.
bool ExportPicture(const QString& path, const Scene& scene, const QImage& frame, QSize size,
                   std::string& error, const ClipStepThrough* steps = nullptr,
                   const ViewTransform& view = {});

}  // namespace clipora
