#include "app/scene_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "app/read_regular_file.h"

namespace clipora {

namespace {

QJsonArray PointToJson(const Vector_2D& p) { return QJsonArray{p.m_x, p.m_y}; }

// Reading stops at the first problem; each step names where it is, "polygon 2, vertex 5".
class Reader {
public:
    std::optional<std::string> problem;

    const QJsonValue Field(const QJsonObject& object, const char* name, const std::string& where)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            Fail(where + "missing field \"" + name + "\"");
        return value;
    }

    double Number(const QJsonValue& value, const std::string& where)
    {
        if (!value.isDouble()) {
            Fail(where + ": not a number");
            return 0.0;
        }
        return value.toDouble();
    }

    Vector_2D Point(const QJsonValue& value, const std::string& where)
    {
        const QJsonArray pair = value.toArray();
        if (!value.isArray() || pair.size() != 2) {
            Fail(where + ": not a pair of numbers [x, y]");
            return {};
        }
        const double x = Number(pair[0], where);
        const double y = Number(pair[1], where);
        return {x, y};
    }

    PolygonDescription Polygon(const QJsonValue& value, const std::string& where)
    {
        PolygonDescription polygon;
        if (!value.isObject()) {
            Fail(where + ": not an object");
            return polygon;
        }
        const QJsonObject object = value.toObject();
        const std::string prefix = where + ", ";
        const QJsonValue ring = Field(object, "ring", prefix);
        if (!problem && !ring.isArray())
            Fail(prefix + "ring: not a list of points");
        const QJsonArray points = ring.toArray();
        for (qsizetype i = 0; i < points.size() && !problem; ++i)
            polygon.ring.push_back(Point(points[i], prefix + "vertex " + std::to_string(i + 1)));
        const QJsonValue position = Field(object, "position", prefix);
        if (!problem)
            polygon.position = Point(position, prefix + "position");
        const QJsonValue angle = Field(object, "angle", prefix);
        if (!problem)
            polygon.angle = Number(angle, prefix + "angle");
        const QJsonValue spin = Field(object, "spin", prefix);
        if (!problem)
            polygon.spin = Number(spin, prefix + "spin");
        return polygon;
    }

private:
    void Fail(std::string reason)
    {
        if (!problem)
            problem = std::move(reason);
    }
};

// "line 3, column 7" of a character offset, as an editor shows it.
std::string PlaceInText(const QByteArray& text, qsizetype offset)
{
    const QByteArray before = text.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return "line " + std::to_string(before.count('\n') + 1) + ", column " +
           std::to_string(offset - lineStart + 1);
}

SceneReading Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

QByteArray SceneToJson(const SceneDescription& scene)
{
    QJsonArray polygons;
    for (const PolygonDescription& polygon : scene.polygons) {
        QJsonArray ring;
        for (const Vector_2D& p : polygon.ring)
            ring.append(PointToJson(p));
        polygons.append(QJsonObject{{QStringLiteral("ring"), ring},
                                    {QStringLiteral("position"), PointToJson(polygon.position)},
                                    {QStringLiteral("angle"), polygon.angle},
                                    {QStringLiteral("spin"), polygon.spin}});
    }
    const QJsonObject root{{QStringLiteral("version"), scene.version},
                           {QStringLiteral("polygons"), polygons}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SceneReading SceneFromJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt takes a number beyond double's range for a malformed one, and reports the
        // place after it: the user is shown where it starts.
        if (error.error == QJsonParseError::IllegalNumber) {
            qsizetype start = error.offset;
            while (start > 0 && QByteArrayView("0123456789+-.eE").contains(text[start - 1]))
                --start;
            return Refused(PlaceInText(text, start) + ": not a finite number");
        }
        return Refused(PlaceInText(text, error.offset) + ": not JSON (" + error.errorString().toStdString() +
                       ")");
    }
    if (!document.isObject())
        return Refused("not a scene: the file holds no JSON object");
    const QJsonObject root = document.object();

    Reader reader;
    SceneDescription scene;
    const QJsonValue version = reader.Field(root, "version", "");
    if (reader.problem)
        return Refused(*reader.problem);
    if (!version.isDouble())
        return Refused("version: not a number");
    if (version.toDouble() != SCENE_FORMAT_VERSION) {
        return Refused("version " + QString::number(version.toDouble()).toStdString() +
                       " is not supported (expected " + std::to_string(SCENE_FORMAT_VERSION) + ")");
    }
    const QJsonValue polygons = reader.Field(root, "polygons", "");
    if (reader.problem)
        return Refused(*reader.problem);
    if (!polygons.isArray() || polygons.toArray().size() != static_cast<qsizetype>(scene.polygons.size())) {
        return Refused("\"polygons\" must be a list of " + std::to_string(scene.polygons.size()) +
                       " polygons, red then blue");
    }
    const QJsonArray list = polygons.toArray();
    for (std::size_t i = 0; i < scene.polygons.size() && !reader.problem; ++i)
        scene.polygons[i] =
            reader.Polygon(list[static_cast<qsizetype>(i)], "polygon " + std::to_string(i + 1));
    if (reader.problem)
        return Refused(*reader.problem);
    if (auto problem = SceneProblem(scene))
        return Refused(*problem);
    return {scene, {}};
}

SceneReading ReadSceneFile(const QString& path)
{
    // A scene is a few kilobytes; anything far larger is not one and is not read whole.
    constexpr qint64 LARGEST_SCENE = 16 * 1024 * 1024;
    const FileBytes file = ReadRegularFile(path, LARGEST_SCENE);
    if (!file.bytes)
        return Refused(file.problem);
    return SceneFromJson(*file.bytes);
}

}  // namespace clipora
