/*
 * Checks that the runner works on one job at a time: Run refuses a job while another is under way,
 * and Schedule queues it. The jobs note their names when they finish, which shows what ran and in
 * which order.
 */
#include "Pelto/Core/JobRunner.h"

#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;

class JobRunnerTest : public Testing::SdkFixture {
protected:
    std::function<Task<>()> Noting(std::string name) {
        return [this, name]() -> Task<> {
            // Keeps the job unfinished when Run returns. Otherwise the runner could be free again
            // before the next call.
            co_await Yield();
            done.push_back(name);
        };
    }

    std::vector<std::string> done;
    std::vector<std::string> alerts;
    JobRunner runner{[this](const std::string& message) { alerts.push_back(message); }};
};

TEST_F(JobRunnerTest, ScheduledJobsWaitTheirTurnAndARefusedOneIsForgotten) {
    EXPECT_TRUE(runner.Run("first", Noting("first")));
    EXPECT_FALSE(runner.Run("refused", Noting("refused")));
    runner.Schedule("second", Noting("second"));
    runner.Schedule("third", Noting("third"));
    // The event comes when the job's turn does, not when it is scheduled.
    EXPECT_THAT(Events("second"), IsEmpty());
    Advance(0.1);
    EXPECT_THAT(done, ElementsAre("first", "second", "third"));
    EXPECT_THAT(Events("second"), SizeIs(1));
    EXPECT_FALSE(runner.IsBusy());
}

TEST_F(JobRunnerTest, AFailedJobRaisesTheAlertAndDropsTheSchedule) {
    runner.Run("first", Noting("first"));
    // Having no co_await, this is a plain function: it throws from the call itself and never
    // returns a task.
    runner.Schedule("broken", []() -> Task<> { throw std::runtime_error("Out of luck"); });
    runner.Schedule("dropped", Noting("dropped"));
    Advance(0.1);
    // The failure clears the queue but leaves the runner ready for new jobs.
    EXPECT_TRUE(runner.Run("later", Noting("later")));
    Advance(0.1);
    EXPECT_THAT(done, ElementsAre("first", "later"));
    EXPECT_THAT(alerts, ElementsAre("Out of luck"));
    EXPECT_THAT(Reports(), ElementsAre("Out of luck"));
}

} // namespace
} // namespace Orvak::Pelto
