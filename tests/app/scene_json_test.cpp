/*
 * Checks that a scene of two polygons survives being written as JSON and read back, and that
 * unusable input is refused with an exact message. Sample scenes are built in code, turned into
 * text by SceneToJson, and either read back whole or damaged in one place before SceneFromJson
 * sees them. The expected messages therefore depend on the sample values and on the layout the
 * writer produces. Later tests work on real paths: which files ReadSceneFile turns away, and what
 * SaveAtomically leaves on disk when a write fails.
 */
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>

#include <sys/stat.h>

#include "app/save_atomically.h"
#include "app/scene_json.h"

namespace clipora {
namespace {

// Several refusal cases search the written text for values set here: 320.5, 0.30000000000000004
// (what 0.1 + 0.2 gives as a double) and the leading -0.0 of the second spin. Changing one of them
// means changing the matching needle as well.
SceneDescription TwoSquares()
{
    SceneDescription scene;
    // Values with long binary fractions, so a lossy number format would show.
    scene.polygons[0] = {{{-40.125, -30.1}, {40.3, -30.0}, {40.0, 30.7}, {-40.0, 1.0 / 3.0}},
                         {320.5, 241.25},
                         0.1 + 0.2,
                         3.1415926 / 200};
    // The angle has more digits than a double holds, so the literal is rounded once by the
    // compiler, and the round trip has to preserve that rounded value. The negative spin also sets
    // this polygon apart from the first, whose spin is positive.
    scene.polygons[1] = {{{0.0, -25.0}, {25.0, 0.0}, {0.0, 25.0}, {-25.0, 1e-7}},
                         {350.0, 260.0},
                         -123.456789012345678,
                         -3.1415926 / 300};
    return scene;
}

TEST(SceneJson, RoundTripGivesIdenticalRingsPositionsAndAngles)
{
    const SceneDescription scene = TwoSquares();
    const SceneReading read = SceneFromJson(SceneToJson(scene));
    // Must be an ASSERT: the next line dereferences the scene, which a refused reading does not
    // have.
    ASSERT_TRUE(read.scene) << read.problem;
    EXPECT_EQ(*read.scene, scene);
}

TEST(SceneJson, RoundTripThroughAFileGivesTheSameScene)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    std::string error;
    ASSERT_TRUE(SaveAtomically(path, SceneToJson(TwoSquares()), error)) << error;
    const SceneReading read = ReadSceneFile(path);
    ASSERT_TRUE(read.scene) << read.problem;
    EXPECT_EQ(*read.scene, TwoSquares());
}

// A valid file with one piece of it replaced.
QByteArray Replaced(const char* from, const char* to)
{
    QByteArray text = SceneToJson(TwoSquares());
    const QByteArray needle(from);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. It catches a needle that the writer's output no longer contains,
    // which would otherwise leave the case testing something else.
    EXPECT_GE(text.indexOf(needle), 0) << from;
    // Only the first occurrence is replaced, so a key that both polygons have, such as "ring", is
    // damaged in polygon 1 alone.
    return text.replace(text.indexOf(needle), needle.size(), QByteArray(to));
}

// A compact file whose first polygon has the given ring and whose second is fine.
QByteArray WithFirstRing(const char* ring)
{
    // Everything stays on one line and the text before the ring has a fixed length of 37
    // characters, so a column in an expected message can be counted by hand. Starting from a
    // QByteArray makes each + a concatenation; two plain literals cannot be added.
    return QByteArray("{\"version\": 1, \"polygons\": [{\"ring\": ") + ring +
           ", \"position\": [0, 0], \"angle\": 0, \"spin\": 0}, {\"ring\": [[0, 0], [9, 0], [0, 9]], "
           "\"position\": [5, 5], \"angle\": 1, \"spin\": 0}]}";
}

// One refusal case: the damaged text and the whole message it must produce. The name only labels a
// failure.
struct BadFile {
    const char* name;
    QByteArray text;
    std::string message;
};

TEST(SceneJson, BadFilesAreRefusedWithTheirMessages)
{
    // Messages count polygons, vertices, edges, lines and columns from 1. In "infinite vertex" the
    // ring starts at column 38 and -1e400, too large for a double, is its eleventh character,
    // hence column 48. In "crossing ring" edge 1 runs from (0, 0) to (10, 10) and edge 3 from (10,
    // 0) to (0, 10), so they meet at (5, 5). "one polygon" holds an empty object, yet the message
    // is about the length of the list, not about a missing field.
    const BadFile cases[] = {
        {"not JSON", "polygons: two squares", "line 1, column 2: not JSON (illegal value)"},
        {"truncated", SceneToJson(TwoSquares()).left(60),
         "line 4, column 31: not JSON (invalid termination by number)"},
        {"a list", "[1, 2]", "not a scene: the file holds no JSON object"},
        {"no version", Replaced("\"version\": 1", "\"vers\": 1"), "missing field \"version\""},
        {"wrong version", Replaced("\"version\": 1", "\"version\": 3"),
         "version 3 is not supported (expected 1 or 2)"},
        {"version as text", Replaced("\"version\": 1", "\"version\": \"1\""), "version: not a number"},
        {"no polygons", "{\"version\": 1}", "missing field \"polygons\""},
        {"one polygon", "{\"version\": 1, \"polygons\": [{}]}",
         "\"polygons\" must be a list of 2 polygons, red then blue"},
        {"no ring", Replaced("\"ring\"", "\"rings\""), "polygon 1, missing field \"ring\""},
        {"no spin", Replaced("\"spin\": -0.0", "\"turn\": -0.0"), "polygon 2, missing field \"spin\""},
        {"vertex as text", WithFirstRing("[[0, 0], [9, 0], [9, 9], [0, 9], [\"x\", 4]]"),
         "polygon 1, vertex 5: not a number"},
        {"vertex as null", WithFirstRing("[[0, 0], [9, 0], [9, null], [0, 9]]"),
         "polygon 1, vertex 3: not a number"},
        {"vertex of three", WithFirstRing("[[0, 0], [9, 0, 1], [9, 9]]"),
         "polygon 1, vertex 2: not a pair of numbers [x, y]"},
        {"ring as text", WithFirstRing("\"square\""), "polygon 1, ring: not a list of points"},
        {"null position", Replaced("320.5", "null"), "polygon 1, position: not a number"},
        {"infinite angle", Replaced("0.30000000000000004", "1e999"),
         "line 4, column 22: not a finite number"},
        {"infinite vertex", WithFirstRing("[[0, 0], [-1e400, 0], [9, 9]]"),
         "line 1, column 48: not a finite number"},
        {"vertex at 1e308", WithFirstRing("[[0, 0], [90, 0], [1e308, 90], [0, 90]]"),
         "polygon 1, vertex 3: coordinate 1e+308 is beyond ±1e+08, where the tolerance of 1e-05 cannot be "
         "resolved"},
        {"crossing ring", WithFirstRing("[[0, 0], [10, 10], [10, 0], [0, 10]]"),
         "polygon 1, edges 1 and 3 cross or touch"},
        {"two vertices", WithFirstRing("[[0, 0], [1, 1]]"), "polygon 1, fewer than three distinct vertices"},
    };
    for (const BadFile& bad : cases) {
        const SceneReading read = SceneFromJson(bad.text);
        EXPECT_FALSE(read.scene) << bad.name;
        // The message is compared whole, so a file refused for a different reason than the
        // intended one still fails the case.
        EXPECT_EQ(read.problem, bad.message) << bad.name << "\n" << bad.text.toStdString();
    }
}

// Two squares with further rings, red clipped minus blue: a scene only version 2 holds.
SceneDescription SquaresWithRings()
{
    SceneDescription scene = TwoSquares();
    // The outer ring is not part of this list; it stays in the polygon's own ring. The values
    // -10.5 and 120.25 serve as needles for the version 2 refusal cases, so each must first appear
    // in the text at this spot.
    scene.polygons[0].more = {{RingRole::Hole, {{-10.5, -10.0}, {10.0, -10.0}, {10.0, 1.0 / 3.0}}},
                              {RingRole::Part, {{100.0, 0.0}, {120.25, 0.0}, {120.0, 20.0}, {100.0, 20.0}}}};
    scene.polygons[1].more = {{RingRole::Hole, {{-5.0, -5.0}, {5.0, -5.0}, {0.0, 5.0}}}};
    scene.operation = "red-minus-blue";
    // Comes last because the version is worked out from the scene's content; taken before the
    // operation is set, it could be too low for what the scene ends up holding.
    scene.version = VersionHolding(scene);
    return scene;
}

TEST(SceneJson, EachSceneIsWrittenWithTheLowestVersionThatHoldsIt)
{
    const SceneDescription withRings = SquaresWithRings();
    EXPECT_EQ(withRings.version, SCENE_FORMAT_VERSION_RINGS);
    const QByteArray text = SceneToJson(withRings);
    EXPECT_TRUE(text.contains("\"version\": 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"operation\": \"red-minus-blue\"")) << text.toStdString();
    const SceneReading read = SceneFromJson(text);
    ASSERT_TRUE(read.scene) << read.problem;
    EXPECT_EQ(*read.scene, withRings);

    // An operation alone needs version 2 too; a one-ring intersection stays version 1,
    // which every earlier build reads.
    SceneDescription united = TwoSquares();
    united.operation = "union";
    EXPECT_EQ(VersionHolding(united), SCENE_FORMAT_VERSION_RINGS);
    EXPECT_EQ(VersionHolding(TwoSquares()), SCENE_FORMAT_VERSION);
    EXPECT_FALSE(SceneToJson(TwoSquares()).contains("operation"));
}

TEST(SceneJson, AVersionOneFileOpensWithTheIntersectionAndOneRingEach)
{
    // The text has neither an "operation" nor a "rings" key, so the values checked below are what
    // the reader fills in by itself.
    const SceneReading read = SceneFromJson(WithFirstRing("[[0, 0], [9, 0], [9, 9]]"));
    ASSERT_TRUE(read.scene) << read.problem;
    EXPECT_EQ(read.scene->version, SCENE_FORMAT_VERSION);
    EXPECT_EQ(read.scene->operation, "intersection");
    EXPECT_TRUE(read.scene->polygons[0].more.empty());
    EXPECT_TRUE(read.scene->polygons[1].more.empty());
}

// A valid version 2 file with one piece of it replaced.
QByteArray ReplacedInRings(const char* from, const char* to)
{
    QByteArray text = SceneToJson(SquaresWithRings());
    const QByteArray needle(from);
    EXPECT_GE(text.indexOf(needle), 0) << from;
    return text.replace(text.indexOf(needle), needle.size(), QByteArray(to));
}

TEST(SceneJson, BadVersionTwoFilesAreRefusedWithTheirMessages)
{
    // Reading errors count the outer ring as ring 1, so the first hole is ring 2. Geometry errors
    // count by role, with the outer ring as part 1, so the added part is part 2 and the hole is
    // hole 1. With -100.5 the hole's first edge runs along y = -10 from x = -100.5 to 10 and
    // crosses the outer ring's left side, edge 4. With 80 the part's edge 2 goes from (80, 0) to
    // (120, 20) and meets edge 4, on x = 100, at (100, 10). "rings as text" moves the old list
    // under the key "x" so that the text remains valid JSON.
    const BadFile cases[] = {
        {"unknown operation", ReplacedInRings("\"red-minus-blue\"", "\"sum\""),
         "operation \"sum\" is not one of intersection, union, red-minus-blue, blue-minus-red, xor"},
        {"operation as a number", ReplacedInRings("\"red-minus-blue\"", "3"),
         "operation \"(not text)\" is not one of intersection, union, red-minus-blue, blue-minus-red, xor"},
        {"no operation", ReplacedInRings("\"operation\"", "\"op\""), "missing field \"operation\""},
        {"unknown role", ReplacedInRings("\"hole\"", "\"gap\""),
         "polygon 1, ring 2, role: not \"hole\" or \"part\""},
        {"rings as text", ReplacedInRings("\"rings\": [", "\"rings\": \"none\", \"x\": ["),
         "polygon 1, rings: not a list of rings"},
        {"hole vertex as null", ReplacedInRings("-10.5", "null"),
         "polygon 1, ring 2, vertex 1: not a number"},
        {"a hole across its outer ring", ReplacedInRings("-10.5", "-100.5"),
         "polygon 1: edge 4 crosses polygon 1, hole 1, edge 1"},
        {"a part folded on itself", ReplacedInRings("120.25", "80"),
         "polygon 1, part 2, edges 2 and 4 cross or touch"},
    };
    for (const BadFile& bad : cases) {
        const SceneReading read = SceneFromJson(bad.text);
        EXPECT_FALSE(read.scene) << bad.name;
        EXPECT_EQ(read.problem, bad.message) << bad.name << "\n" << bad.text.toStdString();
    }
}

// The reason alone: whoever reports it names the file.
TEST(SceneJson, AMissingFileIsRefusedWithTheReason)
{
    const SceneReading read = ReadSceneFile(QStringLiteral("/nonexistent/scene.json"));
    EXPECT_FALSE(read.scene);
    // The reason is the system's own text for ENOENT, with no path in it.
    EXPECT_EQ(read.problem, std::strerror(ENOENT));
}

// What is not a regular file is refused by its kind, before a byte of it is read.
TEST(SceneJson, WhatIsNotARegularFileIsRefusedByItsKind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe.json"));
    // Nobody opens the writing end, so a plain blocking open for reading would wait here forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.json"));
    // A symbolic link to the device: the expected reason names the device, so the kind is judged
    // by what the link points to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = dir.filePath(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.json")));
    const QString large = dir.filePath(QStringLiteral("large.json"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 16777217 bytes, one more than 16 MB, the smallest size that is over the limit.
        ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1));  // sparse: nothing is written
    }
    const struct {
        QString path;
        std::string reason;
    } cases[] = {
        {pipe, "it is a named pipe, not a regular file"},
        {zero, "it is a character device, not a regular file"},
        {folder, "it is a folder, not a regular file"},
        {large, "it is larger than 16 MB"},
    };
    for (const auto& refused : cases) {
        // On a thread of its own, so that a read waiting for a writer fails the test
        // instead of hanging it: opening the writer's end then lets the read return.
        std::future<SceneReading> reading =
            std::async(std::launch::async, [path = refused.path] { return ReadSceneFile(path); });
        // Thirty seconds is only an upper bound; a refusal that comes at once ends the wait at
        // once.
        if (reading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << refused.path.toStdString() << " was waited on";
            QFile writer(pipe);
            // The writer closes at the end of this block without sending anything, so a reader
            // waiting on the pipe gets an end of file. This has to happen before get(), which
            // blocks until the reading is done.
            writer.open(QIODevice::WriteOnly);
        }
        const SceneReading read = reading.get();
        EXPECT_FALSE(read.scene) << refused.path.toStdString();
        EXPECT_EQ(read.problem, refused.reason);
    }
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(SceneJson, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    std::string error;
    ASSERT_TRUE(SaveAtomically(path, "old scene", error)) << error;

    const QByteArray next = SceneToJson(TwoSquares());
    // Half the bytes reach the temporary file, then the disk is "full".
    const SceneWriter failing = [](QSaveFile& file, const QByteArray& bytes) {
        file.write(bytes.left(bytes.size() / 2));
        return false;
    };
    // QSaveFile writes to a temporary file and replaces the target only on commit, so the
    // half-written bytes must not show up under the real name.
    EXPECT_FALSE(SaveAtomically(path, next, error, failing));
    EXPECT_EQ(error, "cannot write " + path.toStdString() + ": the write failed");
    EXPECT_EQ(Contents(path), QByteArray("old scene"));
    // No temporary file is left behind beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("scene.json")});

    // The same save with the default writer now succeeds, so a failed attempt does not get in the
    // way of a later one.
    ASSERT_TRUE(SaveAtomically(path, next, error)) << error;
    EXPECT_EQ(Contents(path), next);
}

TEST(SceneJson, AFolderThatDoesNotExistIsAClearFailure)
{
    std::string error;
    EXPECT_FALSE(SaveAtomically(QStringLiteral("/nonexistent/scene.json"), "x", error));
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix. The reason that follows it is left open.
    EXPECT_EQ(error.rfind("cannot write /nonexistent/scene.json: ", 0), 0u) << error;
}

}  // namespace
}  // namespace clipora
