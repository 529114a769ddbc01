/*
 * Drives objects, components, routines, scenes and input frame by frame with Step and checks what
 * user code sees, and when. Most tests attach a Probe, which writes its callbacks into a shared
 * list of calls, and compare that list with the expected order. What a test does inside onUpdate
 * happens in the middle of a frame, which is how changes during the update are tried out.
 */
#include "Engine/Input/Input.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Engine {
namespace {

using SceneTest = Testing::SceneFixture;
using Calls = std::vector<std::string>;
using testing::ElementsAre;

// Logs its lifecycle callbacks and the progress of its routines in a list it doesn't own. Update
// logs nothing itself and runs onUpdate if one is set.
class Probe final : public Component {
public:
    explicit Probe(Calls& calls) : _calls(calls) {}

    std::function<void()> onUpdate;

    // Has no end of its own, so it stops only when its owner ends it.
    Task<> Count() {
        while (true) {
            co_await Seconds(0.5f);
            _calls.emplace_back("tick");
        }
    }

    // Waits for work that the probe doesn't control. "resumed" appears only if the routine is
    // still alive when that work completes.
    Task<> AfterForeignWork(Task<> work) {
        co_await work;
        _calls.emplace_back("resumed");
    }

private:
    void OnCreated() override { _calls.emplace_back("created"); }
    void OnEnabled() override { _calls.emplace_back("enabled"); }
    void Start() override { _calls.emplace_back("start"); }
    void OnDisabled() override { _calls.emplace_back("disabled"); }
    void OnDestroyed() override { _calls.emplace_back("destroyed"); }

    void Update() override {
        if (onUpdate) onUpdate();
    }

    Calls& _calls;
};

/// Outlives the application, whose end still calls the probes.
Calls& FreshCalls() {
    static Calls calls;
    // Every call empties and returns the same list, so references from earlier calls stay valid
    // but lose their entries.
    return calls = {};
}

TEST_F(SceneTest, AComponentFollowsItsAncestorsAndDiesAtTheEndOfTheFrame) {
    Calls& calls = FreshCalls();
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    const Handle<Probe> probe = &parent.CreateChild("Child").Add<Probe>(calls);
    Step();
    // Under an inactive parent the probe is created but neither enabled nor started.
    EXPECT_THAT(calls, ElementsAre("created"));

    parent.SetActive(true);
    probe->onUpdate = [&] {
        parent.Destroy();
        // The parent's end already includes the child. Destroying it again must add no second
        // "destroyed", and the handle stays valid until the frame is over.
        probe->Owner().Destroy();
        EXPECT_TRUE(probe);
    };
    Step();
    EXPECT_THAT(calls, ElementsAre("created", "enabled", "start", "disabled", "destroyed"));
    EXPECT_FALSE(probe);
    // A handle whose target is gone throws when it is followed.
    EXPECT_THROW(probe->Owner().Destroy(), std::logic_error);
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    int updates = 0;
    Object::Create("Bad").Add<Probe>(FreshCalls()).onUpdate = [] { throw std::runtime_error("broken"); };
    Object::Create("Good").Add<Probe>(FreshCalls()).onUpdate = [&] { ++updates; };
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Logged().Take(LogLevel::Exception), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(SceneTest, RoutinesEndWithTheirObjectWhereverTheyWait) {
    Calls& calls = FreshCalls();
    Probe& probe = Object::Create("Probe").Add<Probe>(calls);
    const TaskSource<> reply;
    probe.StartRoutine(probe.Count());
    probe.StartRoutine(probe.AfterForeignWork(reply.GetTask()));
    // A frame is a sixtieth of a second, so the ticks of 0.5 s fall in frames 30 and 60: one after
    // 59 steps, two after the next.
    Step(59);
    EXPECT_EQ(std::ranges::count(calls, "tick"), 1);
    Step();
    EXPECT_EQ(std::ranges::count(calls, "tick"), 2);

    // Switching the object off ends both routines, and switching it on doesn't revive them. The
    // list is cleared after that, so anything in it later would come from a routine: two ticks
    // within 60 frames, or "resumed" from the reply.
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    calls.clear();
    reply.TrySetResult();
    Step(60);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(SceneTest, LoadingASceneWaitsForTheNextFrameAndSparesWhatIsKept) {
    Scene& scene = Scene::Current();
    scene.Register("Home", [] { Object::Create("Cat"); });
    const Handle<Object> old = &Object::Create("Old");
    Object::Create("Music").KeepAcrossScenes();

    // The folder and the extension are dropped, so this finds the scene registered as "Home". An
    // unregistered name throws from Load itself, without waiting for a frame.
    scene.Load("Assets/Scenes/Home.scene");
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(scene.Name(), "Home");
    EXPECT_TRUE(scene.Find("Cat") && scene.Find("Music"));
    EXPECT_THROW(scene.Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, WorldPositionsFollowLaterChangesOfAnAncestor) {
    Object& parent = Object::Create("Parent");
    // The name `child` refers to the grandchild, so a change of the parent has to pass through the
    // object between them.
    Object& child = parent.CreateChild("Child").CreateChild("Grandchild");
    child.SetLocalPosition({1, 0});
    EXPECT_EQ(child.Position(), (Vec2{1, 0}));

    parent.SetScale(2);
    parent.SetLocalPosition({10, 5});
    // The parent's scale applies to the local position before its own is added: 10 + 2 * 1 = 12,
    // and 5 + 2 * 0 = 5.
    EXPECT_EQ(child.Position(), (Vec2{12, 5}));
    child.SetParentKeepingPosition(nullptr);
    EXPECT_EQ(child.LocalPosition(), (Vec2{12, 5}));
}

TEST_F(SceneTest, PollingCodeSeesEveryPartOfAGestureThatArrivesInOneGo) {
    Calls seen;
    Probe& probe = Object::Create("Poller").Add<Probe>(FreshCalls());
    probe.onUpdate = [&] {
        const Input& input = Input::Current();
        seen.push_back(fmt::format("{} {}",
            input.pointerWentDown ? "down"
            : input.pointerWentUp ? "up"
                                  : "held",
            input.pointer.x));
    };
    // The three events arrive before any frame, yet each gets a frame of its own. Handled
    // together, they would leave polling code with one frame, and the press at x = 1 or the
    // release would be lost.
    Application::Current().Send({Kind::PointerDown, {1, 0}});
    Application::Current().Send({Kind::PointerMove, {2, 0}});
    Application::Current().Send({Kind::PointerUp, {2, 0}});
    Step(3);
    EXPECT_THAT(seen, ElementsAre("down 1", "held 2", "up 2"));
}

} // namespace
} // namespace Orvak::Engine
