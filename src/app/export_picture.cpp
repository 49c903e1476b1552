#include "app/export_picture.h"

#include <QBuffer>

#include "app/save_atomically.h"
#include "view/scene_svg.h"

namespace clipora {

namespace {

bool IsSvgPath(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

}  // namespace

bool IsPicturePath(const QString& path)
{
    return IsSvgPath(path) || path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

bool ExportPicture(const QString& path, const QImage& frame, QSize size, std::string& error,
                   const ClipStepThrough* steps)
{
    if (!IsPicturePath(path)) {
        error = "cannot export " + path.toStdString() + ": the name must end in .png or .svg";
        return false;
    }
    if (IsSvgPath(path))
        return SaveAtomically(path, SceneToSvg(size, steps), error);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!frame.save(&buffer, "PNG")) {
        error = "cannot export " + path.toStdString() + ": the picture could not be encoded as PNG";
        return false;
    }
    return SaveAtomically(path, bytes, error);
}

}  // namespace clipora
