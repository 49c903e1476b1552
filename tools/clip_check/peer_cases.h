#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora::clip_check {

// One exact result of another library's case: the operation as the case file names it
// ("intersection", "union", "difference" for a - b, "difference_ba" for b - a, "xor"),
// its area and counts, and its polygons.
struct PeerReference {
    std::string operation;
    double area = 0.0;
    int polygons = 0;
    int holes = 0;
    PolygonSet result;
};

// One case of another library's test suite, read from a case file: two polygon sets and
// the exact results of the operations it gives.
struct PeerCase {
    std::string name;
    PolygonSet a;
    PolygonSet b;
    std::vector<PeerReference> references;
};

// The operation named in a case file, and whether it is computed with the arguments
// swapped (b - a); nothing for a name the overlay does not compute.
struct PeerOperation {
    Operation operation = Operation::Intersection;
    bool swapped = false;
};
std::optional<PeerOperation> PeerOperationOf(const std::string& name);

// The cases of a file in the operations' format (A and B as WKT, a REF line for each
// operation with its WKT result) or in the one-ring format (A and B as flat lists of
// coordinates, one REF line with the intersection's area and counts and an R line for each
// ring of it). Throws std::runtime_error naming the file and the line for one that cannot
// be read.
std::vector<PeerCase> ReadPeerCases(const std::string& path);

}  // namespace clipora::clip_check
