/*
 * Writes a picture of the scene in the format the path's extension names. PictureFormat decides
 * which extensions are known, and both the refusal text and the export rest on its answer. An SVG
 * is drawn from the scene, a raster picture is encoded from the given pixels, and either reaches
 * the disk through SaveAtomically.
 */
#include "app/export_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "app/save_atomically.h"
#include "view/scene_svg.h"

namespace clipora {

namespace {

const QString SVG = QStringLiteral("svg");

}  // namespace

QStringList RasterPictureFormats()
{
    QStringList formats;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        // Left out here, so svg is known only by PictureFormat's own test and the refusal does not
        // name it twice.
        if (QString::fromLatin1(format) != SVG)
            formats.append(QString::fromLatin1(format));
    }
    return formats;
}

QString PictureFormat(const QString& path)
{
    // Only what follows the last dot counts: "a.b.PNG" gives "png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == SVG || RasterPictureFormats().contains(suffix))
        return suffix;
    return {};
}

std::string PictureFormatProblem(const QString& path)
{
    if (!PictureFormat(path).isEmpty())
        return {};
    return "cannot export " + path.toStdString() + ": the name must end in .svg or in one of ." +
           RasterPictureFormats().join(QStringLiteral(", .")).toStdString();
}

bool ExportPicture(const QString& path, const Scene& scene, const QImage& frame, QSize size,
                   std::string& error, const ClipStepThrough* steps, const ViewTransform& view)
{
    const QString format = PictureFormat(path);
    if (format.isEmpty()) {
        error = PictureFormatProblem(path);
        return false;
    }
    if (format == SVG)
        return SaveAtomically(path, SceneToSvg(scene, size, steps, view), error);
    // Encoded in memory first, so a failed encoding returns before SaveAtomically is called.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, format.toLatin1());
    if (!writer.write(frame)) {
        error = "cannot export " + path.toStdString() + ": the picture could not be encoded as " +
                format.toUpper().toStdString() + " (" + writer.errorString().toStdString() + ")";
        return false;
    }
    return SaveAtomically(path, bytes, error);
}

}  // namespace clipora
