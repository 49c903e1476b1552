/*
 * Checks how FaultGuard turns a thrown std::invalid_argument into a report, for commands and for
 * timer ticks. The fixture swaps the reporter for one that collects messages, and the tests count
 * them.
 */
#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>
#include <vector>

#include "view/fault_report.h"

namespace clipora::testing {
namespace {

class FaultGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetFaultReporter([this](QWidget*, const QString& message) { reports.push_back(message); });
    }
    // The installed reporter holds this fixture's address, so it must be replaced before the
    // fixture is gone.
    void TearDown() override { SetFaultReporter(previous); }

    FaultReporter previous;
    std::vector<QString> reports;
    FaultGuard guard{nullptr};
};

void FailingStep() { throw std::invalid_argument("a ring of one vertex has no neighbour"); }

TEST_F(FaultGuardTest, AFailingCommandIsReportedOnceWithItsReasonAndGoesNoFurther)
{
    bool after = false;
    guard.RunCommand(FailingStep);
    after = true;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports.front().contains("a ring of one vertex has no neighbour"));
    EXPECT_TRUE(after);
    guard.RunCommand(FailingStep);
    EXPECT_EQ(reports.size(), 2u);  // each command the user gives is answered
}

TEST_F(FaultGuardTest, AStepFailingOnEveryTickIsReportedOnceUntilTheNextCommand)
{
    for (int tick = 0; tick < 20; ++tick)
        guard.RunTick(FailingStep);
    EXPECT_EQ(reports.size(), 1u);
    // A command, even one that succeeds, makes the next failing tick reportable again.
    guard.RunCommand([] {});
    guard.RunTick(FailingStep);
    EXPECT_EQ(reports.size(), 2u);
}

// A warning box runs its own event loop, in which ticks go on arriving.
TEST_F(FaultGuardTest, NoReportOpensWhileAnotherIsOnScreen)
{
    int nested = 0;
    SetFaultReporter([&](QWidget*, const QString& message) {
        reports.push_back(message);
        ++nested;
        // Calls back into the guard while its report is still open; both failures must pass
        // without a second one.
        guard.RunTick(FailingStep);
        guard.RunCommand(FailingStep);
    });
    guard.RunCommand(FailingStep);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(FaultGuardTest, OtherExceptionsAreNotSwallowed)
{
    // std::logic_error is the base of std::invalid_argument, so a handler for the base class would
    // fail here.
    EXPECT_THROW(guard.RunCommand([] { throw std::logic_error("not ours to hide"); }), std::logic_error);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace clipora::testing
