/*
 * Carries out opening, saving and exporting a scene, and asks about unsaved edits before closing.
 * The dialog handlers obtain a path and pass it on to Open, SaveAs or Export, which do the work
 * and return an empty string or the reason for a refusal. A reason then ends up in a warning box
 * through Complain. Each success moves m_folder, where the next file dialog starts, and a save or
 * an export is also announced through m_tell.
 */
#include "app/scene_file_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include "app/export_picture.h"
#include "app/recent_scenes.h"
#include "app/save_atomically.h"
#include "app/scene_json.h"
#include "view/child_view.h"

namespace clipora {

namespace {

const QString SCENE_FILTER = QStringLiteral("Clipora scenes (*.json);;All files (*)");
const QString PNG_FILTER = QStringLiteral("PNG image (*.png)");
const QString SVG_FILTER = QStringLiteral("SVG drawing (*.svg)");

// PNG and SVG first, as before, then every other picture Qt writes.
QStringList PictureFilters()
{
    QStringList others;
    for (const QString& format : RasterPictureFormats()) {
        // png has a filter of its own, so it is kept out of the collective one.
        if (format != QLatin1String("png"))
            others.append(QStringLiteral("*.") + format);
    }
    QStringList filters{PNG_FILTER, SVG_FILTER};
    if (!others.isEmpty())
        filters.append(QStringLiteral("Other pictures (%1)").arg(others.join(QLatin1Char(' '))));
    return filters;
}

// The extension a filter's first pattern gives, "png" for "PNG image (*.png)".
QString SuffixOfFilter(const QString& filter)
{
    // The first match wins, so "Other pictures (*.bmp *.jpg)" gives "bmp"; a filter without such a
    // pattern falls back to "png".
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("png");
}

}  // namespace

std::string SceneFileCommands::Open(const QString& path)
{
    // The file is read and checked in full before the recent list, the view or m_folder is
    // touched, so a refusal leaves all three as they were.
    const SceneReading reading = ReadSceneFile(path);
    if (!reading.scene)
        return reading.problem;
    NoteRecentScene(path);
    // The absolute path goes on naming the same file if the working directory changes later.
    m_view.OnOpenScene(*reading.scene, QFileInfo(path).absoluteFilePath());
    m_folder = QFileInfo(path).absolutePath();
    return {};
}

void SceneFileCommands::OpenOrComplain(const QString& path)
{
    const std::string problem = Open(path);
    if (!problem.empty())
        Complain(QStringLiteral("Open Scene"), path, problem);
}

std::string SceneFileCommands::SaveAs(const QString& path)
{
    const std::optional<SceneDescription> scene = m_view.SceneToKeep();
    if (!scene)
        return "the scene is empty: press Space or draw polygons first";
    if (m_view.IsDrawing())
        return "a polygon is still being drawn: double-click to close it first";
    // A scene that could not be opened again is not written.
    if (auto problem = SceneProblem(*scene))
        return *problem;
    std::string error;
    if (!SaveAtomically(path, SceneToJson(*scene), error))
        return error;
    // Reached only when the file is in place: a failed save neither lists the path as recent nor
    // tells the view that the scene is saved.
    NoteRecentScene(path);
    m_view.SceneSaved(QFileInfo(path).absoluteFilePath());
    m_folder = QFileInfo(path).absolutePath();
    m_tell(QStringLiteral("Scene saved to %1")
               .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return {};
}

std::string SceneFileCommands::Export(const QString& path)
{
    std::string error;
    if (!ExportPicture(path, m_view.GetScene(), m_view.CurrentFrame(), m_view.size(), error,
                       m_view.ClipSteps(), m_view.Transform()))
        return error;
    // Unlike SaveAs, an export neither adds to the recent scenes nor calls SceneSaved, because a
    // picture cannot be opened again as a scene.
    m_folder = QFileInfo(path).absolutePath();
    m_tell(QStringLiteral("Picture exported to %1")
               .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return {};
}

void SceneFileCommands::OnOpenScene()
{
    const QString path =
        QFileDialog::getOpenFileName(&m_window, QStringLiteral("Open Scene"), m_folder, SCENE_FILTER);
    if (!path.isEmpty())
        OpenOrComplain(path);
}

bool SceneFileCommands::OnSaveScene()
{
    const QString file = m_view.SceneFile();
    if (file.isEmpty())
        return OnSaveSceneAs();
    return SaveOrComplain(QStringLiteral("Save Scene"), file);
}

bool SceneFileCommands::OnSaveSceneAs()
{
    QString path =
        QFileDialog::getSaveFileName(&m_window, QStringLiteral("Save Scene As"), m_folder, SCENE_FILTER);
    if (path.isEmpty())
        return false;
    // The suffix is what follows the last dot: "scene" becomes "scene.json", while "scene.txt" and
    // "my.scene" stay as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    return SaveOrComplain(QStringLiteral("Save Scene As"), path);
}

bool SceneFileCommands::SaveOrComplain(const QString& title, const QString& path)
{
    const std::string problem = SaveAs(path);
    if (!problem.empty())
        Complain(title, path, problem);
    return problem.empty();
}

void SceneFileCommands::OnExportPicture()
{
    const QStringList filters = PictureFilters();
    QString filter = PNG_FILTER;
    // The dialog writes the filter the user picked back into `filter`, which is needed below for a
    // name typed without an extension.
    QString path = QFileDialog::getSaveFileName(&m_window, QStringLiteral("Export Picture"), m_folder,
                                                filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    // A name without an extension takes the chosen filter's; any other is the user's choice
    // of format, or refused.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + SuffixOfFilter(filter);
    const std::string problem = Export(path);
    if (!problem.empty())
        Complain(QStringLiteral("Export Picture"), path, problem);
}

bool SceneFileCommands::AgreeToClose()
{
    if (!m_view.HasUnsavedEdits())
        return true;
    QMessageBox ask(QMessageBox::Warning, QStringLiteral("Clipora"),
                    QStringLiteral("The scene has edits that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_window);
    ask.setInformativeText(QStringLiteral("Save them before closing?"));
    ask.setDefaultButton(QMessageBox::Save);
    switch (ask.exec()) {
    case QMessageBox::Save:
        // A refused save, or a file dialog that is cancelled, returns false here, so the window
        // stays open and the edits are not lost.
        return OnSaveScene();
    case QMessageBox::Discard:
        return true;
    // Cancel lands here, and so does Escape, which the box treats as its Cancel button.
    default:
        return false;
    }
}

void SceneFileCommands::Complain(const QString& title, const QString& path, const std::string& problem)
{
    // Both texts go into one arg call, so a "%2" inside a file name is shown as it is and not
    // taken for a placeholder.
    QMessageBox::warning(
        &m_window, title,
        QStringLiteral("%1\n\n%2").arg(QFileInfo(path).fileName(), QString::fromStdString(problem)));
}

}  // namespace clipora
