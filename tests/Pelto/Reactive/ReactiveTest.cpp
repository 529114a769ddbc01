#include "Pelto/Reactive/Reactive.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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

TEST_F(ReactiveTest, VariableDeliversAtOnceAndOnEveryAssignmentUntilTerminated) {
    const Subscription subscription = Record(variable, heard);
    variable.SetValue(1);
    variable.SetValue(2);
    subscription.Terminate();
    variable.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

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

TEST_F(ReactiveTest, OlderValueArrivesLastAfterANestedAssignment) {
    variable.Subscribe([this](int value) {
        if (value == 2) variable.SetValue(3);
    });
    Record(variable, heard);
    variable.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1, 3, 2));
    EXPECT_EQ(variable.Value(), 3);
}

TEST_F(ReactiveTest, RunningPassKeepsTheTerminatedAndIgnoresNewcomers) {
    SubscriptionGroup group;
    std::vector<int> newcomer;
    const Subscription first = subject.Subscribe([&] {
        group.Terminate();
        Record(subject, newcomer);
    });
    Record(subject, heard).AddTo(group);
    subject.Emit(1);
    first.Terminate();
    subject.Emit(2);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(newcomer, ElementsAre(2));
}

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
        if (!value.empty()) text.reset();
    });
    const Subscription subscription = Record(*text, texts);
    text->SetValue("long enough to live on the heap");
    subscription.Terminate();
    EXPECT_THAT(texts, ElementsAre("", "long enough to live on the heap"));
}

TEST_F(ReactiveTest, TerminatingReleasesWhatTheCallbackHolds) {
    SubscriptionGroup group;
    const auto held = std::make_shared<int>();
    variable.FlatMapLatest([this] { return subject.Filter([] { return true; }); }).Subscribe([held] {}).AddTo(group);
    group.Terminate();
    EXPECT_EQ(held.use_count(), 1);
}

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
    for (const int value : {1, 2, 3, 2, 1}) variable.SetValue(value);
    Record(tens, late);
    EXPECT_THAT(heard, ElementsAre(10, 20, 10));
    EXPECT_THAT(late, ElementsAre(10));
}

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
