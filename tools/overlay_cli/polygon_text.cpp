/*
 * Turns WKT or GeoJSON text into a polygon set, and a set back into either format. ReadPolygonText
 * picks the reader: Boost.Geometry parses WKT and Qt parses JSON, and both paths end in rings
 * stripped of their closing point. For output, both formats share Written, which differs only in
 * the separators it is given and repeats the first point of each ring. Parse errors from either
 * library are turned into std::invalid_argument, which callers can catch as one type.
 */
#include "polygon_text.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace clipora {

namespace {

namespace bg = boost::geometry;
using WktPoint = bg::model::d2::point_xy<double>;
using WktPolygon = bg::model::polygon<WktPoint>;
using WktMultiPolygon = bg::model::multi_polygon<WktPolygon>;

// Both formats close their rings by repeating the first point; the sets do not.
void DropClosingPoint(Ring& ring)
{
    // The comparison is exact and drops one point at most: 0 0, 4 0, 4 3, 0 0 becomes three
    // points, while a last point that is only close to the first stays a vertex. The size test
    // keeps a ring of one point from comparing with itself and vanishing.
    if (ring.size() > 1 && ring.front().m_x == ring.back().m_x && ring.front().m_y == ring.back().m_y)
        ring.pop_back();
}

template <typename WktRing>
Ring RingOfWkt(const WktRing& ring)
{
    Ring points;
    for (const WktPoint& p : ring)
        points.push_back({p.x(), p.y()});
    DropClosingPoint(points);
    return points;
}

PolygonSet ReadWkt(const std::string& text)
{
    // The keyword tests below look at position 0, so surrounding blanks must go first. Text of
    // blanks alone gives an empty body, which ends in the "neither" error.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    const std::string body = start == std::string::npos ? std::string() : text.substr(start, end + 1 - start);
    WktMultiPolygon read;
    try {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It is case-sensitive: "polygon" is refused.
        if (body.rfind("MULTIPOLYGON", 0) == 0) {
            bg::read_wkt(body, read);
        } else if (body.rfind("POLYGON", 0) == 0) {
            WktPolygon polygon;
            bg::read_wkt(body, polygon);
            read.push_back(polygon);
        } else {
            // Not caught by the handler below, which takes only Boost's own exception, so this
            // message leaves without the "WKT: " prefix.
            throw std::invalid_argument("neither WKT POLYGON or MULTIPOLYGON nor GeoJSON");
        }
    } catch (const bg::read_wkt_exception& error) {
        std::string reason = error.what();
        // Line breaks in Boost's message become blanks to keep the reason on one line.
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        throw std::invalid_argument("WKT: " + reason);
    }
    PolygonSet set;
    for (const WktPolygon& polygon : read) {
        // Points are copied in the order read; the rings are not turned to a fixed orientation.
        Polygon converted{RingOfWkt(polygon.outer()), {}};
        for (const auto& hole : polygon.inners())
            converted.holes.push_back(RingOfWkt(hole));
        set.push_back(std::move(converted));
    }
    return set;
}

Ring RingOfJson(const QJsonValue& value)
{
    if (!value.isArray())
        throw std::invalid_argument("GeoJSON: a ring is not an array of positions");
    Ring ring;
    for (const QJsonValue& position : value.toArray()) {
        // A position that is not an array converts to an empty one, so the size test below catches
        // it too. Numbers after the second, such as a height, are ignored.
        const QJsonArray xy = position.toArray();
        if (xy.size() < 2 || !xy[0].isDouble() || !xy[1].isDouble())
            throw std::invalid_argument("GeoJSON: a position is not a pair of numbers");
        ring.push_back({xy[0].toDouble(), xy[1].toDouble()});
    }
    DropClosingPoint(ring);
    return ring;
}

Polygon PolygonOfJson(const QJsonValue& rings)
{
    const QJsonArray array = rings.toArray();
    // Must come before array[0] is read. The first ring is the outer one and the rest are holes.
    if (!rings.isArray() || array.isEmpty())
        throw std::invalid_argument("GeoJSON: a polygon has no rings");
    Polygon polygon{RingOfJson(array[0]), {}};
    for (qsizetype k = 1; k < array.size(); ++k)
        polygon.holes.push_back(RingOfJson(array[k]));
    return polygon;
}

// Adds the polygons of one object to the set, calling itself for the features of a collection and
// the geometry of a feature. A missing type or a null geometry reads as an empty string and ends
// in the error below.
void AddJsonObject(const QJsonObject& object, PolygonSet& set)
{
    const QString type = object.value("type").toString();
    if (type == "FeatureCollection") {
        for (const QJsonValue& feature : object.value("features").toArray())
            AddJsonObject(feature.toObject(), set);
    } else if (type == "Feature") {
        AddJsonObject(object.value("geometry").toObject(), set);
    } else if (type == "Polygon") {
        set.push_back(PolygonOfJson(object.value("coordinates")));
    } else if (type == "MultiPolygon") {
        for (const QJsonValue& polygon : object.value("coordinates").toArray())
            set.push_back(PolygonOfJson(polygon));
    } else {
        throw std::invalid_argument("GeoJSON: \"" + type.toStdString() +
                                    "\" is not a Polygon or MultiPolygon");
    }
}

PolygonSet ReadGeoJson(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    // After a failed parse the document is null and would only give a misleading complaint about
    // its type, so the error is checked first.
    if (error.error != QJsonParseError::NoError)
        throw std::invalid_argument("GeoJSON: " + error.errorString().toStdString() + " at character " +
                                    std::to_string(error.offset));
    PolygonSet set;
    AddJsonObject(document.object(), set);
    return set;
}

std::string Number(double value)
{
    // Without a format, std::to_chars writes the shortest text that reads back as the same double,
    // 0.1 as "0.1". The longest takes 24 characters, so 32 are enough. It adds no terminator,
    // hence the string built from two pointers.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The rings of every polygon, closed, with the separators of one of the two formats.
struct Separators {
    const char* open;
    const char* close;
    const char* between;
    const char* pointOpen;
    const char* coordinate;
    const char* pointClose;
};

// One triangle in WKT becomes (((0 0, 4 0, 4 3, 0 0))): the brackets of the set, the polygon and
// the ring.
std::string Written(const PolygonSet& set, const Separators& s)
{
    std::string text = s.open;
    const auto ring = [&](const Ring& points) {
        text += s.open;
        // Runs one step past the end to write the first point again: a triangle gives points 0, 1,
        // 2, 0. The ring must not be empty, since point 0 is read in any case.
        for (std::size_t k = 0; k <= points.size(); ++k) {
            const Vector_2D& p = points[k < points.size() ? k : 0];
            text += (k > 0 ? s.between : "");
            text += s.pointOpen + Number(p.m_x) + s.coordinate + Number(p.m_y) + s.pointClose;
        }
        text += s.close;
    };
    for (std::size_t p = 0; p < set.size(); ++p) {
        text += (p > 0 ? s.between : "");
        text += s.open;
        ring(set[p].outer);
        for (const Ring& hole : set[p].holes) {
            // Needs no test for the first hole, because the outer ring is always written before
            // it.
            text += s.between;
            ring(hole);
        }
        text += s.close;
    }
    return text + s.close;
}

}  // namespace

PolygonSet ReadPolygonText(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    // No WKT starts with a brace, so one character decides. Blank text goes to ReadWkt, which
    // refuses it.
    if (start != std::string::npos && text[start] == '{')
        return ReadGeoJson(text);
    return ReadWkt(text);
}

std::string MultiPolygonWkt(const PolygonSet& set)
{
    // Written would give "()" for an empty set, which is not WKT. GeoJSON needs no such case, as
    // its "[]" is a valid empty list.
    if (set.empty())
        return "MULTIPOLYGON EMPTY";
    return "MULTIPOLYGON " + Written(set, {"(", ")", ", ", "", " ", ""});
}

std::string MultiPolygonGeoJson(const PolygonSet& set)
{
    return "{\"type\": \"MultiPolygon\", \"coordinates\": " + Written(set, {"[", "]", ", ", "[", ", ", "]"}) +
           "}";
}

}  // namespace clipora
