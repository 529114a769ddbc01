/*
 * Pins down how coroutine tasks resume, fail, get cancelled and get abandoned. Most tests wrap a
 * task in Watch, which writes to a shared trace when its coroutine resumes and when its frame is
 * destroyed, and then compare the trace's order. Completing a source resumes its waiters within
 * that very call, while delays and yields need the fixture to advance or pump the run.
 */
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TaskTest : public Testing::RunFixture {
protected:
    /// Notes "+name" when it resumes and "~name" when its frame goes.
    Task<> Watch(std::string name, Task<> awaited) {
        // A shared_ptr calls its deleter even for a null pointer, so this notes the end of the
        // frame whether the coroutine finished or was destroyed while suspended.
        const std::shared_ptr<void> onExit(nullptr, [this, name](void*) { _trace.push_back("~" + name); });
        co_await awaited;
        _trace.push_back("+" + name);
    }

    std::vector<std::string> _trace;
};

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

Task<> Fail(std::string message, Task<> after = {}) {
    // The default, empty task counts as completed, so without a second argument the failure comes
    // at once.
    co_await after;
    throw std::runtime_error(message);
}

TEST_F(TaskTest, WaitersResumeInOrderAndTheFirstOutcomeStands) {
    const TaskSource<int> source;
    const Task<int> doubled = Doubled(source.GetTask());
    Watch("a", source.GetTask());
    Watch("b", source.GetTask());
    // Asking for the result of a pending task is an error and does not wait.
    EXPECT_THROW(doubled.Result(), std::logic_error);

    EXPECT_TRUE(source.TrySetResult(21));
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetCancelled());

    EXPECT_THAT(_trace, ElementsAre("+a", "~a", "+b", "~b"));
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(Doubled(source.GetTask()).Result(), 42);
}

TEST_F(TaskTest, OnlyFailuresThatNobodySawAreLogged) {
    // Watch passes the failure of "lost" on to its own task, which is dropped unread, so it is
    // logged once. Reading a result counts as seeing the failure, and a cancellation is not
    // logged.
    Watch("outer", Fail("lost"));
    EXPECT_THROW(Fail("seen").Result(), std::runtime_error);
    EXPECT_TRUE(Doubled(Task<int>::Cancelled()).IsCancelled());

    EXPECT_THAT(Logged().Take(LogLevel::Exception), ElementsAre("lost"));
}

TEST_F(TaskTest, DroppingTheLastSourceDestroysTheChainFromTheInside) {
    std::optional<TaskSource<>> source(std::in_place);
    // Both handles share one state, so resetting the first abandons nothing.
    std::optional<TaskSource<>> copy = source;
    const Task<> outer = Watch("outer", Watch("inner", source->GetTask()));

    source.reset();
    EXPECT_THAT(_trace, IsEmpty());
    copy.reset();
    Watch("late", outer);

    EXPECT_THAT(_trace, ElementsAre("~inner", "~outer", "~late"));
    EXPECT_TRUE(outer.IsAbandoned());
}

TEST_F(TaskTest, AbandoningACoroutineLetsWhatItAwaitedGoOn) {
    Watch("outer", Watch("inner", Delay(1s))).Abandon();
    Advance(1);
    EXPECT_THAT(_trace, ElementsAre("~outer", "+inner", "~inner"));
}

TEST_F(TaskTest, ARunningCoroutineIsAbandonedAtItsNextAwait) {
    Task<> self;
    // The closure has a name because a coroutine lambda's captures live in the closure, not in the
    // frame, and must last until the body ends.
    const auto body = [&]() -> Task<> {
        co_await Yield();
        self.Abandon();
        _trace.emplace_back("still running");
        // Even an await of a completed task stops an abandoned coroutine.
        co_await Task<>::Completed();
        _trace.emplace_back("too far");
    };
    self = body();
    Watch("waiter", self);
    Pump();
    EXPECT_THAT(_trace, ElementsAre("still running", "~waiter"));
}

TEST_F(TaskTest, AWaiterMayDestroyTheSourceAndAbandonTheNextWaiter) {
    auto source = std::make_unique<TaskSource<>>();
    Task<> second;
    const auto first = [&]() -> Task<> {
        co_await source->GetTask();
        // This destroys the source while its TrySetResult is still going through the waiters, and
        // the next line abandons the one due next. The third must still resume.
        source.reset();
        second.Abandon();
    };
    first();
    second = Watch("second", source->GetTask());
    Watch("third", source->GetTask());

    source->TrySetResult();
    EXPECT_THAT(_trace, ElementsAre("~second", "+third", "~third"));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndPrefersAFailureToACancellation) {
    // The cancellation comes first in the list but gives way to a failure, and the last failure
    // holds the whole task pending for a second.
    const Task<> all = WhenAll(Task<>::Cancelled(), Fail("first"), Fail("second", Delay(1s)));
    EXPECT_TRUE(all.IsPending());
    Advance(1);
    EXPECT_EQ(MessageOf(all.Error()), "first");

    EXPECT_TRUE(WhenAll(Task<>(), Task<>::Cancelled()).IsCancelled());
    EXPECT_THAT(WhenAll(std::vector{Task<int>::Completed(1), Task<int>::Completed(2)}).Result(), ElementsAre(1, 2));
}

TEST_F(TaskTest, WhenAnyNamesTheWinnerAndDoesNotHideALosersFailure) {
    // The winner is named by its index from zero. The loser fails a second later with nobody
    // waiting, so its failure goes to the log.
    EXPECT_EQ(Await(WhenAny(Fail("late", Delay(2s)), Delay(1s))), 1u);
    Advance(2);
    EXPECT_THAT(Logged().Take(LogLevel::Exception), ElementsAre("late"));
}

TEST_F(TaskTest, TheEndOfTheRunDestroysSuspendedCoroutinesBeforeSingletons) {
    const TaskSource<> kept;
    Runtime::Current().Emplace<std::shared_ptr<void>>(nullptr, [this](void*) { _trace.emplace_back("singleton"); });
    Watch("waiting", kept.GetTask());

    RestartRun();
    // The source outlives the run, so completing it now must not touch the destroyed coroutine.
    kept.TrySetResult();
    EXPECT_THAT(_trace, ElementsAre("~waiting", "singleton"));
}

} // namespace
} // namespace Orvak
