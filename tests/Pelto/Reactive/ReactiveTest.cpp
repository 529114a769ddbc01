/*
 * Pins down the order and lifetime rules of the reactive types: what a new subscriber hears, what
 * a pause holds back, and what happens when a callback ends, destroys or reassigns things in the
 * middle of a delivery. Record appends each delivered value to a vector, and the tests compare
 * that vector with the exact sequence expected. The fixture's variable holds 1 and delivers it on
 * subscribing, so many expected lists begin with 1, while the subject delivers just what is
 * emitted later.
 */
#include "Pelto/Reactive/Reactive.h"

#include <gmock/gmock.h>

#include <functional>

namespace Orvak::Pelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The vector is captured by reference and must outlive the subscription. Dropping the returned
// handle does not end the subscription, and several tests rely on that.
template <class T>
Subscription Record(const IObservable<T>& source, std::vector<T>& heard) {
    return source.Subscribe([&heard](const T& value) { heard.push_back(value); });
}

class ReactiveTest : public testing::Test {
protected:
    Variable<int> variable{1};
    PublishSubject<int> subject;
    std::vector<int> heard;
};

// The first 1 comes from subscribing and the second from assigning an equal value, since a
// variable does not filter out repeats. The 3 comes after the end and is not heard.
TEST_F(ReactiveTest, VariableDeliversAtOnceAndOnEveryAssignmentUntilTerminated) {
    const Subscription subscription = Record(variable, heard);
    variable.SetValue(1);
    variable.SetValue(2);
    subscription.Terminate();
    variable.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

// The first pause and resume change nothing, so nothing is delivered again. In the second pause 2
// is overwritten by 3, and resuming delivers just the 3. The subject keeps no value, so its 10 is
// lost.
TEST_F(ReactiveTest, ResumeCatchesUpOnceWithAVariableAndNeverWithASubject) {
    SubscriptionGroup group;
    Record(variable, heard).AddTo(group);
    Record(subject, heard).AddTo(group);
    group.Pause();
    group.Resume();
    group.Pause();
    variable.SetValue(2);
    variable.SetValue(3);
    subject.Emit(10);
    group.Resume();
    subject.Emit(11);
    EXPECT_THAT(heard, ElementsAre(1, 3, 11));
}

TEST_F(ReactiveTest, SubscriptionEndedWhilePausedDeliversNothingOnResume) {
    /// The subscription, the group that holds it, and the outermost group, which may be the same.
    struct Held {
        Subscription subscription;
        SubscriptionGroup& group;
        SubscriptionGroup& outer;
    };
    using Step = std::function<void(Held&)>;
    const Step pause = [](Held& held) { held.subscription.Pause(); };
    const Step pauseGroup = [](Held& held) { held.outer.Pause(); };
    const Step end = [](Held& held) { held.subscription.Terminate(); };
    const Step endInGroup = [](Held& held) { held.group.RemoveAndTerminate(held.subscription); };
    const Step endGroup = [](Held& held) { held.outer.Terminate(); };
    const Step resume = [](Held& held) { held.subscription.Resume(); };
    const Step resumeGroup = [](Held& held) { held.outer.Resume(); };
    const struct {
        const char* what;
        Step pause, end, resume;
        /// Ended by an earlier subscriber in the middle of the assignment, rather than after it.
        bool endsDuringAssignment = false;
        bool throughAnOperator = false;
        bool inANestedGroup = false;
    } cases[] = {
        {"paused, ended and resumed by itself", pause, end, resume},
        {"through an operator", pause, end, resume, false, true},
        {"ended by itself and resumed with its group", pauseGroup, end, resumeGroup},
        {"ended by itself and resumed with the group around its group", pauseGroup, end, resumeGroup, false, false,
            true},
        {"ended by itself, resumed by itself", pauseGroup, end, resume},
        {"ended by an earlier subscriber's callback", pause, end, resume, true},
        {"ended by an earlier callback, through an operator", pauseGroup, end, resumeGroup, true, true},
        {"taken out of its group", pauseGroup, endInGroup, resume},
        {"with its whole group", pauseGroup, endGroup, resumeGroup},
        {"with its whole group, resumed by itself", pauseGroup, endGroup, resume, false, false, true},
    };
    for (const auto& [what, pauseIt, endIt, resumeIt, endsDuringAssignment, throughAnOperator, inANestedGroup] :
        cases) {
        SCOPED_TRACE(what);
        Variable<int> value{1};
        SubscriptionGroup outer;
        SubscriptionGroup inner;
        // Puts the inner group inside the outer one, so that pausing, resuming or ending the outer
        // group reaches a subscription held by the inner.
        inner.AddTo(outer);
        Held held{{}, inANestedGroup ? inner : outer, outer};
        // Subscribes before the recorder does, so its callback runs first in the pass for 2 and
        // can end the recorder before its turn. The value 1 delivered on subscribing does nothing
        // here, because held has no subscription yet.
        const Subscription earlier = value.Subscribe([&](int assigned) {
            if (endsDuringAssignment && assigned == 2) endIt(held);
        });
        std::vector<int> values;
        held.subscription = throughAnOperator ? Record(value.Map([](int assigned) { return assigned * 10; }), values)
                                              : Record(value, values);
        held.subscription.AddTo(held.group);
        pauseIt(held);
        value.SetValue(2);
        if (!endsDuringAssignment) endIt(held);
        resumeIt(held);
        value.SetValue(3);
        // The recorder heard 1 on subscribing, or 10 through the operator. The 2 was assigned
        // during the pause and the 3 after the end, so neither may arrive, whichever way it was
        // resumed.
        EXPECT_THAT(values, ElementsAre(throughAnOperator ? 10 : 1)) << "only what it heard on subscribing";
    }
}

// Terminating empties the group but does not lift the pause or close the group. The member added
// afterwards starts out paused and misses the 1, then hears the 2 once the group is resumed.
TEST_F(ReactiveTest, GroupTerminatedWhilePausedStaysPaused) {
    SubscriptionGroup group;
    group.Pause();
    group.Terminate();
    Record(subject, heard).AddTo(group);
    subject.Emit(1);
    group.Resume();
    subject.Emit(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

// On resuming, the first member catches up with 2 and terminates the group in the middle of the
// walk. The recorder was a member when the walk began and still gets its 2, but the 3 reaches
// nobody.
TEST_F(ReactiveTest, GroupWalksTheMembersItHadWhenTheWalkBegan) {
    SubscriptionGroup group;
    variable
        .Subscribe([&group](int value) {
            if (value == 2) group.Terminate();
        })
        .AddTo(group);
    Record(variable, heard).AddTo(group);
    group.Pause();
    variable.SetValue(2);
    group.Resume();
    variable.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

// The first subscriber assigns 3 while 2 is still being delivered. The nested pass runs to its end
// and hands 3 to the recorder, then the outer pass goes on with 2. The last value heard is
// therefore not the current one.
TEST_F(ReactiveTest, OlderValueArrivesLastAfterANestedAssignment) {
    variable.Subscribe([this](int value) {
        if (value == 2) variable.SetValue(3);
    });
    Record(variable, heard);
    variable.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1, 3, 2));
    EXPECT_EQ(variable.Value(), 3);
}

// The callback ends the recorder and adds a newcomer while 1 is being delivered. The recorder
// still hears that 1, and the newcomer hears nothing before the next emission.
TEST_F(ReactiveTest, RunningPassKeepsTheTerminatedAndIgnoresNewcomers) {
    SubscriptionGroup group;
    std::vector<int> newcomer;
    const Subscription first = subject.Subscribe([&] {
        group.Terminate();
        Record(subject, newcomer);
    });
    Record(subject, heard).AddTo(group);
    subject.Emit(1);
    // Keeps the callback from adding another newcomer on the second emission.
    first.Terminate();
    subject.Emit(2);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(newcomer, ElementsAre(2));
}

// Destroying the owning group is stricter than terminating it: the running pass delivers nothing
// more to what it held, not even to the members of the nested group that was terminated just
// before. The combined recorder would otherwise have heard 1 + 1 = 2.
TEST_F(ReactiveTest, DestroyedOwnerHearsNothingMoreOfTheRunningPass) {
    auto owner = std::make_unique<SubscriptionGroup>();
    SubscriptionGroup nested;
    nested.AddTo(*owner);
    subject.Subscribe([&] {
        nested.Terminate();
        owner.reset();
    });
    Record(subject, heard).AddTo(*owner);
    Record(subject, heard).AddTo(nested);
    Record(CombineLatest(variable, subject).Map([](int a, int b) { return a + b; }), heard).AddTo(nested);
    subject.Emit(1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ReactiveTest, SourceMayDieInsideItsOwnNotification) {
    auto text = std::make_unique<Variable<std::string>>();
    std::vector<std::string> texts;
    text->Subscribe([&](const std::string& value) {
        // The empty text delivered on subscribing is passed over, so the source still exists when
        // the recorder subscribes below.
        if (!value.empty()) text.reset();
    });
    const Subscription subscription = Record(*text, texts);
    // The source is destroyed inside this call, yet the recorder, second in line, must still get
    // the text. A string this long has its own heap memory, so a reference into the dead source
    // would point at freed memory.
    text->SetValue("long enough to live on the heap");
    // Ending a subscription must also work when its source no longer exists.
    subscription.Terminate();
    EXPECT_THAT(texts, ElementsAre("", "long enough to live on the heap"));
}

TEST_F(ReactiveTest, TerminatingReleasesWhatTheCallbackHolds) {
    SubscriptionGroup group;
    const auto held = std::make_shared<int>();
    variable.FlatMapLatest([this] { return subject.Filter([] { return true; }); }).Subscribe([held] {}).AddTo(group);
    group.Terminate();
    // The callback's copy must be gone as soon as the group is terminated, although the variable
    // and the subject at the far end of the operators live on.
    EXPECT_EQ(held.use_count(), 1);
}

// The value is stored before anyone is told, so it stays 2 after the throw. The exception leaves
// SetValue and the recorder behind the failing subscriber does not hear the 2.
TEST_F(ReactiveTest, FailingCallbackEndsThePassButTheValueStays) {
    variable.Subscribe([](int value) {
        if (value == 2) throw std::runtime_error("refused");
    });
    Record(variable, heard);
    EXPECT_THROW(variable.SetValue(2), std::runtime_error);
    EXPECT_EQ(variable.Value(), 2);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ReactiveTest, OperatorsKeepTheirStatePerSubscription) {
    const auto tens = variable.Filter([](int value) { return value != 3; })
                          .Map([](int value) { return value * 10; })
                          .DistinctUntilChanged();
    std::vector<int> late;
    Record(tens, heard);
    // With the 10 heard on subscribing, the assignments give 10 (a repeat), 20, nothing for the
    // filtered 3, 20 (a repeat) and 10. The late recorder has its own memory of the last value, so
    // its first 10 is not taken for a repeat.
    for (const int value : {1, 2, 3, 2, 1}) variable.SetValue(value);
    Record(tens, late);
    EXPECT_THAT(heard, ElementsAre(10, 20, 10));
    EXPECT_THAT(late, ElementsAre(10));
}

// The value 1 selects the subject, 2 a single 20 and 3 a source that stays silent. After the
// switch to 2 the subject's 11 goes nowhere.
TEST_F(ReactiveTest, FlatMapLatestFollowsOnlyTheLatestEvenWithoutAHandle) {
    Record(variable.FlatMapLatest([this](int value) -> IObservable<int> {
        if (value == 1) return subject;
        return value == 2 ? Observable::Just(20) : Observable::Never<int>();
    }),
        heard);
    subject.Emit(10);
    variable.SetValue(2);
    subject.Emit(11);
    variable.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(10, 20));
}

// Nothing is delivered until the subject emits 7, as it has no value before. During the pause the
// text changes first, but on resuming the sources catch up in the order they were passed: the
// variable gives (2, "a", 7) and then the text (2, "b", 7).
TEST_F(ReactiveTest, CombineLatestWaitsForEverySourceAndResumesInSourceOrder) {
    Variable<std::string> text{"a"};
    std::vector<std::tuple<int, std::string, int>> tuples;
    const Subscription subscription = Record(CombineLatest(variable, text, subject), tuples);
    subject.Emit(7);
    subscription.Pause();
    text.SetValue("b");
    variable.SetValue(2);
    subscription.Resume();
    EXPECT_THAT(tuples, ElementsAre(std::tuple(1, "a", 7), std::tuple(2, "a", 7), std::tuple(2, "b", 7)));
}

// The sum is 1 + 10 = 11 on subscribing and 2 + 10 = 12 after the assignment. A further Map on it
// stays readable without a subscriber.
TEST_F(ReactiveTest, DerivedReadableComputesFromTheCurrentValues) {
    Variable<std::pair<int, int>> pair{{10, 0}};
    const IReadableData<int> sum =
        MappedReadableData(std::plus<int>(), variable, pair.Map(&std::pair<int, int>::first));
    Record(sum, heard);
    variable.SetValue(2);
    EXPECT_EQ(sum.Value(), 12);
    EXPECT_THAT(heard, ElementsAre(11, 12));
    EXPECT_EQ(sum.Map([](int value) { return value > 0 ? "some" : "nothing"; }).Value(), "some");
}

} // namespace
} // namespace Orvak::Pelto
