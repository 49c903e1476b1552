#include "peer_run.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <vector>

#include "clipping/overlay.h"
#include "geometry/coordinate_problem.h"
#include "geometry/tolerance_frame.h"
#include "peer_verdict.h"

namespace clipora::clip_check {

namespace {

struct OperationTally {
    std::string file;
    std::string operation;
    int runs = 0;
    int refused = 0;
    int failed = 0;       // other than refused
    int beyondRange = 0;  // refused, rightly, for a vertex beyond the coordinates' range
    int known = 0;        // failed, and known to (see --known)
};

OperationTally& TallyOf(std::vector<OperationTally>& tallies, const std::string& file,
                        const std::string& operation)
{
    for (OperationTally& tally : tallies)
        if (tally.file == file && tally.operation == operation)
            return tally;
    return tallies.emplace_back(OperationTally{file, operation});
}

std::vector<std::filesystem::path> CaseFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".cases")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Why the first outer vertex of the first argument, else of the second, that no
// coordinate can hold is refused (see PointProblem), or nothing: valid polygons, but
// beyond the coordinates whose rounding the tolerance can tell apart. Holes lie inside
// their outer rings, and the check names an outer ring's vertex first.
std::optional<std::string> BeyondRange(const PolygonSet& first, const PolygonSet& second)
{
    for (const PolygonSet* set : {&first, &second})
        for (const Polygon& polygon : *set)
            for (const Vector_2D& point : polygon.outer)
                if (auto problem = PointProblem(point))
                    return problem;
    return std::nullopt;
}

// One operation of one case in one argument order, counted and reported. A case beyond
// the coordinates' range passes where it is refused in the words of that limit.
void RunOne(const std::string& file, const PeerCase& peerCase, const PeerReference& reference,
            const PeerOperation& operation, bool swapped, bool known, OperationTally& tally)
{
    const PolygonSet& first = swapped ? peerCase.b : peerCase.a;
    const PolygonSet& second = swapped ? peerCase.a : peerCase.b;
    const std::optional<std::string> beyond = BeyondRange(first, second);
    ++tally.runs;
    std::optional<std::string> failure;
    bool refused = false;
    try {
        const PolygonSet result =
            Overlay(first, second, operation.operation, OverlayRecord::AnswerOnly).polygons;
        failure = beyond ? "accepted, with a " + *beyond
                         : PeerMismatch(peerCase, reference, result, ToleranceFrameExponent(first, second));
    } catch (const std::exception& error) {
        const std::string words = error.what();
        if (beyond && words.ends_with(*beyond)) {
            ++tally.beyondRange;
            return;
        }
        refused = true;
        failure = "refused: " + words;
    }
    const char* order = swapped ? "ba" : "ab";
    if (!failure) {
        if (known)
            std::printf("now exact: peer %s %s %s %s\n", file.c_str(), peerCase.name.c_str(),
                        reference.operation.c_str(), order);
        return;
    }
    ++(known ? tally.known : refused ? tally.refused : tally.failed);
    std::printf("%s peer %s %s %s %s: extent %.3g, shortest edge %.3g: %s\n", known ? "tolerated" : "FAIL",
                file.c_str(), peerCase.name.c_str(), reference.operation.c_str(), order, PeerExtent(peerCase),
                ShortestEdge(peerCase), failure->c_str());
}

}  // namespace

int RunPeerCases(const std::string& dir, const std::set<std::string, std::less<>>& known)
{
    if (!std::filesystem::is_directory(dir)) {
        std::printf("clip-check: %s is absent, the other libraries' cases skipped\n", dir.c_str());
        return 0;
    }
    std::vector<OperationTally> tallies;
    for (const char* kind : {"ops", "single-ring"}) {
        for (const std::filesystem::path& path : CaseFiles(std::filesystem::path(dir) / kind)) {
            const std::string file = std::string(kind) + "/" + path.filename().string();
            std::vector<PeerCase> cases;
            try {
                cases = ReadPeerCases(path.string());
            } catch (const std::exception& error) {
                std::printf("FAIL peer %s: %s\n", file.c_str(), error.what());
                TallyOf(tallies, file, "(file)").refused++;
                continue;
            }
            for (const PeerCase& peerCase : cases) {
                for (const PeerReference& reference : peerCase.references) {
                    const std::optional<PeerOperation> operation = PeerOperationOf(reference.operation);
                    if (!operation)
                        continue;
                    OperationTally& tally = TallyOf(tallies, file, reference.operation);
                    // A difference has one order; the symmetric operations are computed
                    // both ways against the same reference.
                    const bool symmetric = operation->operation != Operation::Difference;
                    const bool isKnown = known.contains(peerCase.name + ":" + reference.operation);
                    RunOne(file, peerCase, reference, *operation, operation->swapped, isKnown, tally);
                    if (symmetric)
                        RunOne(file, peerCase, reference, *operation, true, isKnown, tally);
                }
            }
        }
    }
    // "beyond": refused in words, as it should be, for a vertex beyond the coordinates' range.
    std::printf("%-26s %-14s %6s %6s %8s %8s %8s %6s\n", "file", "operation", "runs", "pass", "refused",
                "wrong", "beyond", "known");
    int failures = 0;
    for (const OperationTally& tally : tallies) {
        std::printf("%-26s %-14s %6d %6d %8d %8d %8d %6d\n", tally.file.c_str(), tally.operation.c_str(),
                    tally.runs, tally.runs - tally.refused - tally.failed - tally.beyondRange - tally.known,
                    tally.refused, tally.failed, tally.beyondRange, tally.known);
        failures += tally.refused + tally.failed;
    }
    std::printf("%s\n", failures == 0 ? "clip-check: peer cases all pass" : "clip-check: PEER CASES FAIL");
    return failures == 0 ? 0 : 1;
}

}  // namespace clipora::clip_check
