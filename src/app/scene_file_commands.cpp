#include "app/scene_file_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/export_picture.h"
#include "app/save_atomically.h"
#include "app/scene_json.h"
#include "view/child_view.h"

namespace clipora {

namespace {

const QString SCENE_FILTER = QStringLiteral("Clipora scenes (*.json);;All files (*)");
const QString PNG_FILTER = QStringLiteral("PNG image (*.png)");
const QString SVG_FILTER = QStringLiteral("SVG drawing (*.svg)");

}  // namespace

std::string SceneFileCommands::Open(const QString& path)
{
    const SceneReading reading = ReadSceneFile(path);
    if (!reading.scene)
        return reading.problem;
    m_view.OnOpenScene(*reading.scene);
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
    m_folder = QFileInfo(path).absolutePath();
    return {};
}

std::string SceneFileCommands::Export(const QString& path)
{
    std::string error;
    if (!ExportPicture(path, m_view.CurrentFrame(), m_view.size(), error, m_view.ClipSteps()))
        return error;
    m_folder = QFileInfo(path).absolutePath();
    return {};
}

void SceneFileCommands::OnOpenScene()
{
    const QString path =
        QFileDialog::getOpenFileName(&m_window, QStringLiteral("Open Scene"), m_folder, SCENE_FILTER);
    if (!path.isEmpty())
        OpenOrComplain(path);
}

void SceneFileCommands::OnSaveSceneAs()
{
    QString path =
        QFileDialog::getSaveFileName(&m_window, QStringLiteral("Save Scene As"), m_folder, SCENE_FILTER);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    const std::string problem = SaveAs(path);
    if (!problem.empty())
        Complain(QStringLiteral("Save Scene As"), path, problem);
}

void SceneFileCommands::OnExportPicture()
{
    QString filter = PNG_FILTER;
    QString path = QFileDialog::getSaveFileName(&m_window, QStringLiteral("Export Picture"), m_folder,
                                                PNG_FILTER + QStringLiteral(";;") + SVG_FILTER, &filter);
    if (path.isEmpty())
        return;
    if (!IsPicturePath(path))
        path += filter == SVG_FILTER ? QStringLiteral(".svg") : QStringLiteral(".png");
    const std::string problem = Export(path);
    if (!problem.empty())
        Complain(QStringLiteral("Export Picture"), path, problem);
}

void SceneFileCommands::Complain(const QString& title, const QString& path, const std::string& problem)
{
    QMessageBox::warning(
        &m_window, title,
        QStringLiteral("%1\n\n%2").arg(QFileInfo(path).fileName(), QString::fromStdString(problem)));
}

}  // namespace clipora
