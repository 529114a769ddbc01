/*
 * Checks the run-wide Runtime and two helpers, Event and Random. Time in the fixture is virtual,
 * so timers, delays and the calendar move only when a test advances or skips them. The singleton
 * test ends the run to see the order of destruction, and the event tests change or destroy the
 * event from inside its own handlers.
 */
#include "Base/Event.h"
#include "Base/Random.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>
#include <thread>

namespace Orvak {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using RuntimeTest = Testing::RunFixture;

// Timers a, b and c are set out of order but fire by due time, and b and c, due together, fire in
// the order they were set. The throw in b is logged and does not stop c. The 0s timer that b sets
// during the advance waits for the next one, so "d" appears only after Advance(0).
TEST_F(RuntimeTest, TimersFireByDueTimeAndSurviveEachOther) {
    Runtime& runtime = Runtime::Current();
    std::string fired;
    const auto cancelled = runtime.SetTimer(3s, [&] { fired += 'x'; });
    runtime.SetTimer(2s, [&] {
        fired += 'b';
        runtime.CancelTimer(cancelled);
        runtime.SetTimer(0s, [&] { fired += 'd'; });
        throw std::runtime_error("from a timer");
    });
    runtime.SetTimer(2s, [&] { fired += 'c'; });
    runtime.SetTimer(1s, [&] { fired += 'a'; });

    runtime.Advance(5);
    EXPECT_EQ(fired, "abc");
    // The longest delay must not overflow into a due time in the past, which would fire the timer
    // at once.
    runtime.SetTimer(TimeSpan::max(), [&] { fired += 'x'; });
    runtime.Advance(0);
    EXPECT_EQ(fired, "abcd");
    EXPECT_THAT(Logged().Take(LogLevel::Exception), ElementsAre("from a timer"));
}

TEST_F(RuntimeTest, SkippingMovesTheCalendarButNoTimer) {
    const Task<> delay = Delay(1h);
    Runtime::Current().Skip(48h);
    Advance(1);
    EXPECT_TRUE(delay.IsPending());
    EXPECT_EQ(FormatIso(Clock::UtcNow()), "2030-01-17T12:00:01Z");
}

TEST_F(RuntimeTest, WorkPostedFromAnotherThreadRunsOnTheMainOne) {
    Runtime& runtime = Runtime::Current();
    std::thread::id ranOn;
    // Announced before the thread starts, and ended only after Post, so there is no moment when
    // the work is neither counted nor queued.
    runtime.BeginIo();
    const std::jthread worker([&] {
        runtime.Post([&] { ranOn = std::this_thread::get_id(); });
        runtime.EndIo();
    });
    Pump();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

struct Inner {
    std::string* trace = nullptr;
    ~Inner() { *trace += "inner"; }
};

struct Outer {
    // Asking for Inner here completes its construction before Outer's, and destruction runs the
    // other way round.
    Inner& inner = Runtime::Current().Singleton<Inner>();
    ~Outer() { *inner.trace += Runtime::Current().Find<Outer>() ? "found " : "outer "; }
};

TEST_F(RuntimeTest, ASingletonOutlivesThoseThatUsedItToConstructThemselves) {
    std::string trace;
    Runtime::Current().Singleton<Outer>().inner.trace = &trace;
    RestartRun();
    EXPECT_EQ(trace, "outer inner");
}

TEST(EventTest, HandlersMayChangeTheListDuringACall) {
    Event<char> event;
    std::string calls;
    HandlerId second = 0;
    // The handler drops itself, removes the second and adds a third, yet still uses its captures
    // afterwards. The added handler waits for the next call, so 'a' gives "a" and 'b' gives "!".
    Connection first = event.Connect([&](char c) {
        first.Disconnect();
        event.Remove(second);
        event.Add([&](char) { calls += '!'; });
        calls += c;
    });
    second = event.Add([&](char) { calls += 'x'; });

    event('a');
    event('b');
    EXPECT_EQ(calls, "a!");
}

TEST(EventTest, AHandlerMayDestroyTheEventAndItsListeners) {
    auto event = std::make_unique<Event<>>();
    Connection listener;
    const Connection survivor = event->Connect([&] {
        event.reset();
        listener = {};
    });
    listener = event->Connect([] { ADD_FAILURE(); });

    (*event)();
    EXPECT_FALSE(survivor.IsConnected());
}

TEST(RandomTest, ASeedGivesThePublishedSequenceAndRangesKeepTheirBounds) {
    Random random(1234567);
    EXPECT_EQ(random.Next(), 6457827717110365317u);

    std::set<int> seen;
    // The upper bound is exclusive, so 2 is not drawn. An empty or reversed range gives its lower
    // bound.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
}

} // namespace
} // namespace Orvak
