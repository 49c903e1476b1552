/*
 * Turns a scene description into JSON text and back, in two format versions. Reading goes from
 * ReadSceneFile, which bounds the file's size, to SceneFromJson, which checks syntax, version,
 * operation and polygon count, and on to Reader, which takes each polygon apart. A failed step in
 * Reader returns a placeholder such as 0 or an empty list and records a problem, and SceneFromJson
 * drops the whole scene once one is recorded. SceneProblem judges the finished description last.
 * Writing makes no such checks, so its caller must make them first.
 */
#include "app/scene_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "app/read_regular_file.h"
#include "control/scene_operation.h"

namespace clipora {

namespace {

QJsonArray PointToJson(const Vector_2D& p) { return QJsonArray{p.m_x, p.m_y}; }

QJsonArray RingToJson(const std::vector<Vector_2D>& points)
{
    QJsonArray ring;
    for (const Vector_2D& p : points)
        ring.append(PointToJson(p));
    return ring;
}

// Why a file's operation is none: "operation "sum" is not one of intersection, union, ...".
std::string UnknownOperationProblem(const std::string& name)
{
    std::string text = "operation \"" + name + "\" is not one of ";
    for (const SceneOperation operation : ALL_OPERATIONS)
        text += (operation == ALL_OPERATIONS.front() ? "" : ", ") + OperationName(operation);
    return text;
}

// SceneToJson writes these spellings and MoreRings accepts no others, so changing one makes files
// already written unreadable.
constexpr const char* HOLE_ROLE = "hole";
constexpr const char* PART_ROLE = "part";

// Reading stops at the first problem; each step names where it is, "polygon 2, vertex 5".
class Reader {
public:
    // Set by Fail and not cleared again, so one Reader serves one file; callers look at it after a
    // step, since the returned value alone does not show a failure.
    std::optional<std::string> problem;

    // `where` must bring its own separator, as in "polygon 2, ", because the message follows it
    // directly. Only an absent field counts as missing: a JSON null is returned like any other
    // value and left to the caller's type check.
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
        // toArray gives an empty array for any other kind of value, so it can be called before the
        // type is checked.
        const QJsonArray pair = value.toArray();
        if (!value.isArray() || pair.size() != 2) {
            Fail(where + ": not a pair of numbers [x, y]");
            return {};
        }
        const double x = Number(pair[0], where);
        const double y = Number(pair[1], where);
        return {x, y};
    }

    // `where` ends in ", " here and in MoreRings, whereas Number, Point and Polygon take it bare
    // and add their own ": ". Vertices are counted from 1 in messages, so index 4 is "vertex 5".
    // An empty list is accepted and gives an empty ring.
    std::vector<Vector_2D> Points(const QJsonValue& value, const std::string& where)
    {
        std::vector<Vector_2D> ring;
        if (!value.isArray()) {
            Fail(where + "ring: not a list of points");
            return ring;
        }
        const QJsonArray points = value.toArray();
        for (qsizetype i = 0; i < points.size() && !problem; ++i)
            ring.push_back(Point(points[i], where + "vertex " + std::to_string(i + 1)));
        return ring;
    }

    // Version 2's further rings: [{"role": "hole" or "part", "ring": [[x, y], ...]}, ...].
    std::vector<InputRing> MoreRings(const QJsonValue& value, const std::string& where)
    {
        std::vector<InputRing> more;
        if (!value.isArray()) {
            Fail(where + "rings: not a list of rings");
            return more;
        }
        const QJsonArray rings = value.toArray();
        for (qsizetype i = 0; i < rings.size() && !problem; ++i) {
            // The polygon's own "ring" field counts as ring 1, so index 0 of this list is reported
            // as "ring 2".
            const std::string at = where + "ring " + std::to_string(i + 2);
            if (!rings[i].isObject()) {
                Fail(at + ": not an object");
                break;
            }
            const QJsonObject ring = rings[i].toObject();
            const QJsonValue role = Field(ring, "role", at + ", ");
            const QJsonValue points = Field(ring, "ring", at + ", ");
            if (problem)
                break;
            // toString gives an empty string for a value that is not text, so a number or null as
            // the role is refused here too.
            if (role.toString() != QLatin1String(HOLE_ROLE) && role.toString() != QLatin1String(PART_ROLE)) {
                Fail(at + ", role: not \"hole\" or \"part\"");
                break;
            }
            // If Points fails, the incomplete ring is still appended, but the loop ends on
            // `problem` and the scene is dropped.
            more.push_back({role.toString() == QLatin1String(HOLE_ROLE) ? RingRole::Hole : RingRole::Part,
                            Points(points, at + ", ")});
        }
        return more;
    }

    PolygonDescription Polygon(const QJsonValue& value, const std::string& where, int version)
    {
        PolygonDescription polygon;
        if (!value.isObject()) {
            Fail(where + ": not an object");
            return polygon;
        }
        const QJsonObject object = value.toObject();
        const std::string prefix = where + ", ";
        // The Field calls below run even after a problem, which is harmless because Fail keeps the
        // first reason; the values themselves are converted only while there is none.
        const QJsonValue ring = Field(object, "ring", prefix);
        if (!problem)
            polygon.ring = Points(ring, prefix);
        const QJsonValue position = Field(object, "position", prefix);
        if (!problem)
            polygon.position = Point(position, prefix + "position");
        const QJsonValue angle = Field(object, "angle", prefix);
        if (!problem)
            polygon.angle = Number(angle, prefix + "angle");
        const QJsonValue spin = Field(object, "spin", prefix);
        if (!problem)
            polygon.spin = Number(spin, prefix + "spin");
        const QJsonValue more = object.value(QLatin1String("rings"));
        // "rings" is optional: without it a version 2 polygon simply has no further rings. In a
        // version 1 file the field is ignored, whatever it holds.
        if (!problem && version >= SCENE_FORMAT_VERSION_RINGS && !more.isUndefined())
            polygon.more = MoreRings(more, prefix);
        return polygon;
    }

private:
    void Fail(std::string reason)
    {
        // Later failures often follow from the first one, so they must not replace it.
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
    const bool rings = scene.version >= SCENE_FORMAT_VERSION_RINGS;
    QJsonArray polygons;
    for (const PolygonDescription& polygon : scene.polygons) {
        QJsonObject object{{QStringLiteral("ring"), RingToJson(polygon.ring)},
                           {QStringLiteral("position"), PointToJson(polygon.position)},
                           {QStringLiteral("angle"), polygon.angle},
                           {QStringLiteral("spin"), polygon.spin}};
        if (rings) {
            QJsonArray more;
            for (const InputRing& ring : polygon.more)
                more.append(QJsonObject{{QStringLiteral("role"),
                                         QLatin1String(ring.role == RingRole::Hole ? HOLE_ROLE : PART_ROLE)},
                                        {QStringLiteral("ring"), RingToJson(ring.points)}});
            // Written even when the list is empty, though reading does not insist on it.
            object.insert(QStringLiteral("rings"), more);
        }
        polygons.append(object);
    }
    QJsonObject root{{QStringLiteral("version"), scene.version}, {QStringLiteral("polygons"), polygons}};
    if (rings)
        root.insert(QStringLiteral("operation"), QString::fromStdString(scene.operation));
    // The numbers must be finite: Qt writes NaN and infinity as null, which Number refuses when
    // the file is read back.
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
    // Compared as doubles, so 1.5 is refused rather than rounded, and toInt below only meets a
    // supported whole number.
    if (version.toDouble() != SCENE_FORMAT_VERSION && version.toDouble() != SCENE_FORMAT_VERSION_RINGS) {
        return Refused("version " + QString::number(version.toDouble()).toStdString() +
                       " is not supported (expected " + std::to_string(SCENE_FORMAT_VERSION) + " or " +
                       std::to_string(SCENE_FORMAT_VERSION_RINGS) + ")");
    }
    scene.version = version.toInt();
    if (scene.version >= SCENE_FORMAT_VERSION_RINGS) {
        const QJsonValue operation = reader.Field(root, "operation", "");
        if (reader.problem)
            return Refused(*reader.problem);
        // A value that is not text gets the same message as an unknown name, with "(not text)"
        // standing where the name would be.
        if (!operation.isString() || !OperationNamed(operation.toString().toStdString()))
            return Refused(UnknownOperationProblem(operation.isString() ? operation.toString().toStdString()
                                                                        : std::string("(not text)")));
        scene.operation = operation.toString().toStdString();
    }
    const QJsonValue polygons = reader.Field(root, "polygons", "");
    if (reader.problem)
        return Refused(*reader.problem);
    // The description holds a fixed number of polygons; requiring exactly that many keeps the
    // indexing below within both lists.
    if (!polygons.isArray() || polygons.toArray().size() != static_cast<qsizetype>(scene.polygons.size())) {
        return Refused("\"polygons\" must be a list of " + std::to_string(scene.polygons.size()) +
                       " polygons, red then blue");
    }
    const QJsonArray list = polygons.toArray();
    for (std::size_t i = 0; i < scene.polygons.size() && !reader.problem; ++i)
        scene.polygons[i] = reader.Polygon(list[static_cast<qsizetype>(i)],
                                           "polygon " + std::to_string(i + 1), scene.version);
    if (reader.problem)
        return Refused(*reader.problem);
    // Well-formed fields can still add up to an unusable scene. SaveAs runs the same check before
    // writing, so a rule changed in SceneProblem affects both opening and saving.
    if (auto problem = SceneProblem(scene))
        return Refused(*problem);
    return {scene, {}};
}

SceneReading ReadSceneFile(const QString& path)
{
    // A scene is a few kilobytes; anything far larger is not one and is not read whole.
    constexpr qint64 LARGEST_SCENE = 16 * 1024 * 1024;
    // The limit is 16 MiB, or 16,777,216 bytes. A refusal is passed on without the file's name,
    // which Complain adds when it shows the problem.
    const FileBytes file = ReadRegularFile(path, LARGEST_SCENE);
    if (!file.bytes)
        return Refused(file.problem);
    return SceneFromJson(*file.bytes);
}

}  // namespace clipora
