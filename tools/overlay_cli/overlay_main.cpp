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

constexpr int INVALID_INPUT = 1;
constexpr int BAD_USAGE = 2;

const char* const USAGE =
    "usage: clipora-overlay [--geojson] intersection|union|difference|xor A B\n"
    "A and B are files of WKT (POLYGON, MULTIPOLYGON) or GeoJSON; - reads standard input.\n"
    "Prints the result as one WKT MULTIPOLYGON, or with --geojson a GeoJSON MultiPolygon.\n";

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
    if (path == "-")
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::invalid_argument("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

clipora::PolygonSet Read(const std::string& path, const char* name)
{
    try {
        return clipora::ReadPolygonText(TextOf(path));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(std::string(name) + " (" + path + "): " + error.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool geoJson = false;
    std::vector<std::string> operands;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (arg == "--geojson")
            geoJson = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return std::cerr << "clipora-overlay: unknown option " << arg << "\n" << USAGE, BAD_USAGE;
        else
            operands.push_back(arg);
    }
    if (operands.size() != 3)
        return std::cerr << USAGE, BAD_USAGE;
    const std::optional<Operation> operation = OperationNamed(operands[0]);
    if (!operation)
        return std::cerr << "clipora-overlay: unknown operation " << operands[0] << "\n" << USAGE, BAD_USAGE;
    if (operands[1] == "-" && operands[2] == "-")
        return std::cerr << "clipora-overlay: only one of A and B can be standard input\n", BAD_USAGE;
    try {
        const clipora::PolygonSet a = Read(operands[1], "a");
        const clipora::PolygonSet b = Read(operands[2], "b");
        const clipora::PolygonSet result = clipora::Overlay(a, b, *operation).polygons;
        std::cout << (geoJson ? clipora::MultiPolygonGeoJson(result) : clipora::MultiPolygonWkt(result))
                  << "\n";
    } catch (const std::invalid_argument& error) {
        std::cerr << "clipora-overlay: " << error.what() << "\n";
        return INVALID_INPUT;
    }
    return 0;
}
