// clipora-overlay OPERATION A B: the overlay of two polygon sets from files, for scripts.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "clipping/overlay.h"
#include "polygon_text.h"

namespace {

using clipora::Operation;

// Exit status when an operand cannot be read or parsed, or the overlay throws
// std::invalid_argument. A wrong command line gives BAD_USAGE, so a script can tell the two apart.
constexpr int INVALID_INPUT = 1;
constexpr int BAD_USAGE = 2;

const char* const USAGE =
    "usage: clipora-overlay [--geojson] [--origins] intersection|union|difference|xor A B\n"
    "A and B are files of WKT (POLYGON, MULTIPOLYGON) or GeoJSON; - reads standard input.\n"
    "Prints the result as one WKT MULTIPOLYGON, or with --geojson a GeoJSON MultiPolygon.\n"
    "--origins then prints, for each result edge, the input edge it lies along:\n"
    "  part P ring R edge E: a|b polygon P ring R edge E [to E]\n"
    "counting from 1, ring 0 being the outer ring and ring H hole H.\n";

// Names match exactly, in lower case. An empty result lets main report the unknown word together
// with the usage.
std::optional<Operation> OperationNamed(const std::string& name)
{
    if (name == "intersection")
        return Operation::Intersection;
    if (name == "union")
        return Operation::Union;
    if (name == "difference")
        return Operation::Difference;
    if (name == "xor")
        return Operation::ExclusiveOr;
    return std::nullopt;
}

// The whole text of a file, or of standard input for "-".
std::string TextOf(const std::string& path)
{
    // Stream buffer iterators keep white space, which >> would skip. This drains standard input,
    // so it can serve one operand only.
    if (path == "-")
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    // Binary mode hands the bytes on without newline translation.
    std::ifstream file(path, std::ios::binary);
    // Kept short because Read puts the operand's name and path in front of it.
    if (!file)
        throw std::invalid_argument("cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, and ReadPolygonText then rejects it as neither format.
    text << file.rdbuf();
    return text.str();
}

clipora::PolygonSet Read(const std::string& path, const char* name)
{
    try {
        return clipora::ReadPolygonText(TextOf(path));
    } catch (const std::invalid_argument& error) {
        // Rethrown as the same type so that main's single handler catches it, with a message such
        // as "a (x.wkt): cannot be read".
        throw std::invalid_argument(std::string(name) + " (" + path + "): " + error.what());
    }
}

// A negative hole index means the outer ring; others count holes from 0. The result refers into
// the polygon, which must outlive it.
const clipora::Ring& RingOf(const clipora::Polygon& polygon, int hole)
{
    return hole < 0 ? polygon.outer : polygon.holes[static_cast<std::size_t>(hole)];
}

// One line for each edge of the ring: where it is in the result, and the input edge it
// lies along; "to" names the last of the given edges that the cleaning merged into one.
void PrintOrigins(std::size_t part, std::size_t ring, const std::vector<clipora::EdgeOrigin>& origins,
                  const clipora::PolygonSet& a, const clipora::PolygonSet& b)
{
    for (std::size_t e = 0; e < origins.size(); ++e) {
        const clipora::EdgeOrigin& origin = origins[e];
        const bool ofA = origin.input == clipora::Input::A;
        // The stored indexes count from 0, with -1 for the outer ring, so adding 1 prints ring 0
        // for the outer ring and ring 1 for the first hole.
        std::cout << "part " << part + 1 << " ring " << ring << " edge " << e + 1 << ": " << (ofA ? "a" : "b")
                  << " polygon " << origin.polygon + 1 << " ring " << origin.hole + 1 << " edge "
                  << origin.edge + 1;
        if (origin.count > 1) {
            // The size must come from the input ring, not the result ring, because a merged run
            // can pass the end of the input ring and start again. On a ring of 4 edges, edge 3
            // with count 2 gives (3 + 2 - 1) % 4 + 1 = 1, printed as "edge 4 to 1".
            const std::size_t size = RingOf((ofA ? a : b)[origin.polygon], origin.hole).size();
            std::cout << " to " << (origin.edge + origin.count - 1) % size + 1;
        }
        std::cout << "\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool geoJson = false;
    bool origins = false;
    std::vector<std::string> operands;
    for (const std::string& arg : args) {
        // Arguments are handled in order, so an unknown option standing before --help is reported
        // instead.
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        // Options may stand anywhere among the operands. A lone "-" is no option, as the length
        // test below lets it through to mean standard input.
        if (arg == "--geojson")
            geoJson = true;
        else if (arg == "--origins")
            origins = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return std::cerr << "clipora-overlay: unknown option " << arg << "\n" << USAGE, BAD_USAGE;
        else
            operands.push_back(arg);
    }
    // The operation comes first, then A and B.
    if (operands.size() != 3)
        return std::cerr << USAGE, BAD_USAGE;
    const std::optional<Operation> operation = OperationNamed(operands[0]);
    if (!operation)
        return std::cerr << "clipora-overlay: unknown operation " << operands[0] << "\n" << USAGE, BAD_USAGE;
    // Reading A would use up standard input and leave nothing for B.
    if (operands[1] == "-" && operands[2] == "-")
        return std::cerr << "clipora-overlay: only one of A and B can be standard input\n", BAD_USAGE;
    // Both reads and the overlay finish before anything is printed, so when one of them throws
    // std::invalid_argument, standard output stays empty and the exit status tells.
    try {
        const clipora::PolygonSet a = Read(operands[1], "a");
        const clipora::PolygonSet b = Read(operands[2], "b");
        const clipora::OverlayResult overlay = clipora::Overlay(a, b, *operation);
        const clipora::PolygonSet& result = overlay.polygons;
        std::cout << (geoJson ? clipora::MultiPolygonGeoJson(result) : clipora::MultiPolygonWkt(result))
                  << "\n";
        // The flag in the condition skips the loop when origins were not asked for. Ring 0 is the
        // outer ring, so hole h is passed as ring h + 1.
        for (std::size_t p = 0; origins && p < overlay.edgeOrigins.size(); ++p) {
            PrintOrigins(p, 0, overlay.edgeOrigins[p].outer, a, b);
            for (std::size_t h = 0; h < overlay.edgeOrigins[p].holes.size(); ++h)
                PrintOrigins(p, h + 1, overlay.edgeOrigins[p].holes[h], a, b);
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << "clipora-overlay: " << error.what() << "\n";
        return INVALID_INPUT;
    }
    return 0;
}
