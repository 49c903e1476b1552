/*
 * Checks the text of the help list in two parts: which rows the command table yields and in what
 * order, and how one help line is cut into a key and an action. The first test sends each listed
 * command's line through SplitHelpLine, so it depends on the splitting rules that the second one
 * pins down case by case.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/help_lines.h"

namespace clipora {
namespace {

// The six rows the list began with keep their places; the rows added follow them.
TEST(HelpLines, CommandTableGivesTheSixFirstRowsThenTheAddedOnes)
{
    // Rows are compared by position, so a command added or moved in the table needs the same
    // change here. The two differences are written with the minus sign U+2212, which a plain
    // hyphen would not match.
    const std::vector<HelpRow> expected{
        {"Ctrl + P", "Play / Stop"},
        {"Alt + F4", "Exit"},
        {"Space Bar", "Reset Scene"},
        {"Enter", "Start Clipping"},
        {"F1", "This Help"},
        {"-->", "Next Scene(if Stopped)"},
        {"Ctrl + O", "Open Scene"},
        {"Ctrl + S", "Save Scene"},
        {"Ctrl + Shift + S", "Save Scene As"},
        {"Ctrl + E", "Export Picture"},
        {"Ctrl + -->", "Step Through Clipping"},
        {"Ctrl + <--", "Previous Clip Step"},
        {"Ctrl + PgDn", "Next Clip Phase"},
        {"Ctrl + PgUp", "Previous Clip Phase"},
        {"Ctrl + Home", "First Clip Step"},
        {"Ctrl + End", "Last Clip Step"},
        {"Esc", "Leave the Step-Through"},
        {"Ctrl + D", "Draw Polygons"},
        {"Ctrl + Z", "Undo(if Stopped)"},
        {"Ctrl + Y", "Redo(if Stopped)"},
        {"Ctrl + V", "Paste a WKT Polygon(if Drawing)"},
        {"Ctrl + Shift + -->", "Play the Clip Steps"},
        {"Ctrl + 0", "Fit the View"},
        {"Ctrl + +", "Zoom In"},
        {"Ctrl + -", "Zoom Out"},
        {"Ctrl + 1", "Intersection"},
        {"Ctrl + 2", "Union"},
        {"Ctrl + 3", "Red \u2212 Blue"},
        {"Ctrl + 4", "Blue \u2212 Red"},
        {"Ctrl + 5", "Exclusive Or"},
        {"Ctrl + Del", "Delete the Ring under the Pointer(if Stopped)"},
        {"Shift + Double-click", "Close the Ring, Draw a Hole or Part(if Drawing)"},
    };
    std::vector<HelpRow> rows;
    for (const Command* command : HelpListCommands()) {
        rows.push_back(SplitHelpLine(command->helpLine));
    }
    // A different length ends the test here, before the loop could read past the shorter list.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].key, expected[i].key) << "row " << i;
        EXPECT_EQ(rows[i].action, expected[i].action) << "row " << i;
    }
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct SplitCase {
    const char* name;
    const char* line;
    const char* key;
    const char* action;
};

// GoogleTest finds this by argument lookup, so it must share the namespace of SplitCase; without
// it a failure would print the struct's raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class SplitHelpLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitHelpLineTest, SplitsAtTheFirstColon)
{
    const SplitCase& c = GetParam();
    const HelpRow row = SplitHelpLine(c.line);
    EXPECT_EQ(row.key, c.key);
    EXPECT_EQ(row.action, c.action);
}

// Trailing spaces go from both halves but leading ones stay: "  Key:  Action" gives "  Key" and "
// Action". A line without a colon is all key.
INSTANTIATE_TEST_SUITE_P(
    Shell, SplitHelpLineTest,
    ::testing::Values(SplitCase{"TrailingSpacesGoOnBothSides", "Key   :Action   ", "Key", "Action"},
                      SplitCase{"LeadingSpacesStay", "  Key:  Action", "  Key", "  Action"},
                      SplitCase{"LaterColonsBelongToTheAction", "A:b:c", "A", "b:c"},
                      SplitCase{"EmptyAction", "F1   :", "F1", ""},
                      SplitCase{"NoColonMeansNoAction", "F1   ", "F1", ""},
                      SplitCase{"OnlySpacesAfterTheColon", "X:    ", "X", ""}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clipora
