/*
 * Parses a case file line by line into cases, each holding two polygon sets and its expected
 * results. A CASE line opens a record, and the lines after it fill the latest one, so order in the
 * file matters. Both formats go through the same loop, which tells them apart by each line's
 * content.
 */
#include "peer_cases.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "polygon_text.h"

namespace clipora::clip_check {

namespace {

struct PeerOperationName {
    const char* name;
    PeerOperation operation;
};

// "difference_ba" is the same operation as "difference" with the arguments exchanged, so it needs
// no enumerator of its own.
constexpr PeerOperationName PEER_OPERATIONS[] = {
    {"intersection", {Operation::Intersection, false}}, {"union", {Operation::Union, false}},
    {"difference", {Operation::Difference, false}},     {"difference_ba", {Operation::Difference, true}},
    {"xor", {Operation::ExclusiveOr, false}},
};

Ring RingOfCoordinates(std::istringstream& numbers)
{
    Ring ring;
    double x = 0.0;
    double y = 0.0;
    // Stops at the end or at the first text that is no number; a last x without its y adds no
    // vertex.
    while (numbers >> x >> y)
        ring.push_back({x, y});
    return ring;
}

// "key=value" of a REF line, as a number.
double Field(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find(key + "=");
    if (at == std::string::npos)
        throw std::invalid_argument("no " + key + "=");
    // std::stod stops at the first character past the number, so "area=12.5 polygons=2" gives 12.5
    // for area.
    return std::stod(text.substr(at + key.size() + 1));
}

// "REF op area=… polygons=… holes=… | WKT"
PeerReference ReferenceOfOperations(const std::string& rest)
{
    PeerReference reference;
    const std::size_t bar = rest.find('|');
    if (bar == std::string::npos)
        throw std::invalid_argument("a REF line without its result");
    // Cut off before the bar, so the fields are looked up only ahead of the WKT.
    const std::string head = rest.substr(0, bar);
    reference.operation = head.substr(0, head.find(' '));
    reference.area = Field(head, "area");
    reference.polygons = static_cast<int>(Field(head, "polygons"));
    reference.holes = static_cast<int>(Field(head, "holes"));
    reference.result = ReadPolygonText(rest.substr(bar + 1));
    return reference;
}

}  // namespace

std::optional<PeerOperation> PeerOperationOf(const std::string& name)
{
    for (const PeerOperationName& entry : PEER_OPERATIONS)
        if (name == entry.name)
            return entry.operation;
    return std::nullopt;
}

std::vector<PeerCase> ReadPeerCases(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<PeerCase> cases;
    std::string line;
    int number = 0;
    try {
        while (std::getline(file, line)) {
            ++number;
            const std::size_t space = line.find(' ');
            const std::string key = line.substr(0, space);
            // A line without a space is all key, with an empty rest.
            const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
            if (key == "CASE") {
                cases.push_back({rest, {}, {}, {}});
                continue;
            }
            // Anything ahead of the first CASE is skipped, as are blank lines and # comments.
            if (cases.empty() || key.empty() || key[0] == '#')
                continue;
            PeerCase& current = cases.back();
            const bool wkt = rest.rfind("POLYGON", 0) == 0 || rest.rfind("MULTIPOLYGON", 0) == 0;
            if (key == "A" || key == "B") {
                std::istringstream numbers(rest);
                PolygonSet set = wkt ? ReadPolygonText(rest) : PolygonSet{{RingOfCoordinates(numbers), {}}};
                (key == "A" ? current.a : current.b) = std::move(set);
            } else if (key == "REF" && rest.find('|') != std::string::npos) {
                // The bar alone marks the operations' format; "REF 12.5 1 0" has none and is read
                // below as area, polygons and holes.
                current.references.push_back(ReferenceOfOperations(rest));
            } else if (key == "REF") {
                std::istringstream fields(rest);
                PeerReference reference;
                reference.operation = "intersection";
                fields >> reference.area >> reference.polygons >> reference.holes;
                current.references.push_back(std::move(reference));
            } else if (key == "R" && !current.references.empty()) {
                // Rings join the latest REF, so an R line must follow the REF it belongs to.
                std::istringstream numbers(rest);
                // The one-ring results have no holes: each ring is a polygon.
                current.references.back().result.push_back({RingOfCoordinates(numbers), {}});
            }
        }
    } catch (const std::exception& error) {
        // The count goes up before a line is parsed, so it names the failing line, counted from 1.
        throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
    }
    return cases;
}

}  // namespace clipora::clip_check
