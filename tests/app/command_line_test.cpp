/*
 * Turns lists of options into a CommandLine through ParseCommandLine and checks the outcome, the
 * fields and the text it carries. Two tables drive parameterized tests, one of seeds that are
 * accepted and one of lines that are refused. The plain tests cover the scene file, the export
 * options, the operation, the defaults, the version and the help. Where a run is expected and
 * several fields follow, the outcome is usually asserted first, with the parser's text shown on
 * failure.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"

namespace clipora {
namespace {

// Puts a program path ahead of the options, because an argument list begins with the program's own
// name; without it the first option would stand in that place.
CommandLine Parse(const std::vector<const char*>& options)
{
    QStringList arguments{QStringLiteral("/usr/bin/clipora")};
    for (const char* option : options) {
        arguments.append(QString::fromUtf8(option));
    }
    return ParseCommandLine(arguments);
}

TEST(CommandLine, NoOptionsRunsSeededFromTheTime)
{
    const CommandLine result = Parse({});
    EXPECT_EQ(result.outcome, CommandLine::Outcome::Run);
    EXPECT_FALSE(result.seed.has_value());
}

struct SeedCase {
    const char* name;
    std::vector<const char*> options;
    std::uint32_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SeedCase. It makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const SeedCase& c, std::ostream* out) { *out << c.name; }

class SeedTest : public ::testing::TestWithParam<SeedCase> {};

// The seed is an optional, so its presence is asserted before it is read; an EXPECT there would go
// on to dereference an empty one.
TEST_P(SeedTest, AcceptsEveryUnsigned32BitValue)
{
    const CommandLine result = Parse(GetParam().options);
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.text;
    ASSERT_TRUE(result.seed.has_value());
    EXPECT_EQ(*result.seed, GetParam().seed);
}

// The range is tried at both ends: 0 is a real seed, distinct from none given, and 4294967295 is
// 2^32 - 1, the largest that fits. Of repeated options the last one wins, so 1 then 2 gives 2.
INSTANTIATE_TEST_SUITE_P(Shell, SeedTest,
                         ::testing::Values(SeedCase{"Separate", {"--seed", "42"}, 42U},
                                           SeedCase{"WithEquals", {"--seed=7"}, 7U},
                                           SeedCase{"Zero", {"--seed", "0"}, 0U},
                                           SeedCase{"Largest", {"--seed", "4294967295"}, 4294967295U},
                                           SeedCase{"LastOneCounts", {"--seed", "1", "--seed", "2"}, 2U}),
                         [](const ::testing::TestParamInfo<SeedCase>& info) {
                             // The name becomes part of the test's name, so each case needs its
                             // own, made of letters and digits without spaces.
                             return std::string(info.param.name);
                         });

struct MalformedCase {
    const char* name;
    std::vector<const char*> options;
    const char* mentions;  // a word the error line must carry
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class MalformedTest : public ::testing::TestWithParam<MalformedCase> {};

// The text is cut at its first newline into the error line and the rest. Calling rfind with
// position 0 can match only at the start, so a result of 0 means that the string begins with that
// prefix.
TEST_P(MalformedTest, ReportsOneLineThenTheUsageAndFails)
{
    const CommandLine result = Parse(GetParam().options);
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Malformed);
    EXPECT_NE(ExitStatusOf(result.outcome), 0);

    const std::size_t firstEnd = result.text.find('\n');
    ASSERT_NE(firstEnd, std::string::npos);
    const std::string errorLine = result.text.substr(0, firstEnd);
    const std::string rest = result.text.substr(firstEnd + 1);
    EXPECT_EQ(errorLine.rfind("clipora: ", 0), 0U) << errorLine;
    EXPECT_NE(errorLine.find(GetParam().mentions), std::string::npos) << errorLine;
    EXPECT_EQ(rest.rfind("Usage: clipora ", 0), 0U) << rest;
    // The first newline must also be the last character. For an empty rest both sides would be
    // npos and agree, but the prefix check above fails on it.
    EXPECT_EQ(rest.find('\n'), rest.size() - 1) << "the usage is one line";
}

// Seeds are plain decimal digits: a sign, a 0x prefix or trailing text is refused, and 4294967296
// is one past the largest. The cases that test an export value also give --export, so that the
// value itself is what gets refused and not the missing export. UnknownOperation holds the whole
// message, so a new operation name changes this row too.
INSTANTIATE_TEST_SUITE_P(
    Shell, MalformedTest,
    ::testing::Values(
        MalformedCase{"UnknownOption", {"--bogus"}, "bogus"},
        MalformedCase{"MissingValue", {"--seed"}, "--seed"},
        MalformedCase{"NotANumber", {"--seed", "abc"}, "abc"},
        MalformedCase{"Negative", {"--seed", "-1"}, "-1"}, MalformedCase{"Signed", {"--seed", "+5"}, "+5"},
        MalformedCase{"TooLarge", {"--seed", "4294967296"}, "4294967296"},
        MalformedCase{"TrailingText", {"--seed", "12x"}, "12x"},
        MalformedCase{"Hexadecimal", {"--seed", "0x10"}, "0x10"},
        MalformedCase{"EmptyValue", {"--seed="}, "--seed"},
        MalformedCase{"TwoSceneFiles", {"a.json", "b.json"}, "b.json"},
        MalformedCase{"ClipWithoutExport", {"--clip"}, "--clip"},
        MalformedCase{"SizeWithoutExport", {"--size", "10x10"}, "--size"},
        MalformedCase{"StepWithClip", {"--export", "a.png", "--step", "3", "--clip"}, "contradict"},
        MalformedCase{"StepZero", {"--export", "a.png", "--step", "0"}, "'0' for --step"},
        MalformedCase{"StepNotANumber", {"--export", "a.png", "--step", "two"}, "'two' for --step"},
        MalformedCase{"StepWithoutExport", {"--step", "2"}, "--step"},
        MalformedCase{"NegativeSteps", {"--export", "a.png", "--steps", "-1"}, "-1"},
        MalformedCase{"SizeWithoutHeight", {"--export", "a.png", "--size", "640"}, "640"},
        MalformedCase{"ZeroSize", {"--export", "a.png", "--size", "0x480"}, "0x480"},
        MalformedCase{"HugeSize", {"--export", "a.svg", "--size", "99999x10"}, "99999x10"},
        MalformedCase{"UnknownOperation",
                      {"--operation", "difference"},
                      "Invalid value 'difference' for --operation: expected one of intersection, union, "
                      "red-minus-blue, blue-minus-red, xor."},
        MalformedCase{"OperationAsTheMenuWritesIt", {"--operation", "Union"}, "'Union' for --operation"},
        MalformedCase{"MissingOperation", {"--operation"}, "--operation"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// Each option has a value of its own, so a value stored in the wrong field shows up. The path
// keeps its upper-case suffix.
TEST(CommandLine, ASceneFileAndTheExportOptionsAreRead)
{
    const CommandLine result = Parse(
        {"scene.json", "--export", "out.SVG", "--steps", "12", "--clip", "--size", "800x600", "--seed", "3"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.text;
    EXPECT_EQ(result.sceneFile, QStringLiteral("scene.json"));
    EXPECT_TRUE(result.Exporting());
    EXPECT_EQ(result.exportPath, QStringLiteral("out.SVG"));
    EXPECT_EQ(result.steps, 12);
    EXPECT_TRUE(result.clip);
    EXPECT_EQ(result.width, 800);
    EXPECT_EQ(result.height, 600);
}

TEST(CommandLine, TheOperationIsReadByItsNameAndIsTheScenesOwnUnlessGiven)
{
    // An empty optional tells the caller that no operation was given, which a default value could
    // not.
    EXPECT_FALSE(Parse({}).operation.has_value());
    const std::pair<const char*, SceneOperation> names[] = {{"intersection", SceneOperation::Intersection},
                                                            {"union", SceneOperation::Union},
                                                            {"red-minus-blue", SceneOperation::RedMinusBlue},
                                                            {"blue-minus-red", SceneOperation::BlueMinusRed},
                                                            {"xor", SceneOperation::ExclusiveOr}};
    for (const auto& [name, operation] : names) {
        const CommandLine result = Parse({"--operation", name, "--export", "a.png", "--clip"});
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.text;
        EXPECT_EQ(result.operation, operation) << name;
    }
    // The window takes it too.
    EXPECT_EQ(Parse({"--operation=xor"}).operation, SceneOperation::ExclusiveOr);
}

// --steps and --step differ by one letter but fill separate fields; 4 and 1 show that neither
// overwrites the other.
TEST(CommandLine, AStepOfTheStepThroughIsReadFromOne)
{
    const CommandLine result = Parse({"--export", "a.svg", "--steps", "4", "--step", "1"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.text;
    EXPECT_EQ(result.steps, 4);
    EXPECT_EQ(result.step, 1);
    EXPECT_FALSE(result.clip);
}

TEST(CommandLine, AnExportIsAPictureOfTheDefaultSizeUnlessTold)
{
    const CommandLine result = Parse({"--export", "a.png"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.text;
    EXPECT_EQ(result.width, 1024);
    EXPECT_EQ(result.height, 768);
    EXPECT_EQ(result.steps, 0);
    EXPECT_FALSE(result.clip);
    // Zero stands for no step asked for; it cannot be mistaken for a request, since --step 0 is
    // refused as malformed.
    EXPECT_EQ(result.step, 0);
    EXPECT_TRUE(result.sceneFile.isEmpty());
}

TEST(CommandLine, VersionIsTheFourPartNumber)
{
    const CommandLine result = Parse({"--version"});
    EXPECT_EQ(result.outcome, CommandLine::Outcome::ShowVersion);
    EXPECT_EQ(result.text, "Clipora 1.0.0.1\n");
    EXPECT_EQ(ExitStatusOf(result.outcome), 0);
}

// Both spellings of the option have to give the full text, and an option added to the parser needs
// its name added to this list to be covered.
TEST(CommandLine, HelpNamesEveryOption)
{
    for (const char* option : {"--help", "-h"}) {
        const CommandLine result = Parse({option});
        EXPECT_EQ(result.outcome, CommandLine::Outcome::ShowHelp);
        EXPECT_EQ(ExitStatusOf(result.outcome), 0);
        for (const char* name :
             {"Usage: clipora", "--seed", "--operation", "red-minus-blue", "FILE.json", "--export", "--steps",
              "--clip", "--step", "--size", "--help", "--version"}) {
            EXPECT_NE(result.text.find(name), std::string::npos) << option << " lacks " << name;
        }
    }
}

}  // namespace
}  // namespace clipora
