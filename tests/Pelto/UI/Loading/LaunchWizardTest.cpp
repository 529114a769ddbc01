/*
 * Walks a new player through the welcome flow, from picking an avatar to collecting a gift, and
 * checks that this completes the loading progress. The fixture builds the canvas by hand and ties
 * the wizard's view to the controller that the loading controller owns. Pages are handed to
 * OpenWizard as a list, and the test then acts only through drive scripts, as a player would. The
 * closing trigger is counted to show that the flow ends once.
 */
#include "Base/Json.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/Loading/LaunchWizard/LaunchPages.h"
#include "Pelto/UI/Loading/LoadingController.h"
#include "Pelto/UI/Progress/ProgressController.h"
#include "Pelto/UI/Progress/ProgressPanel.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI {
namespace {

using namespace testing;

/// The start-up never opens the welcome flow, so the test shows it on a canvas of its own.
class LaunchWizardTest : public Testing::ScreenFixture {
protected:
    LaunchWizardTest() : _loading(Sdk().CreateLoadingController()) {
        // As the loading scene lays them out.
        Engine::Object& canvas = LogicalPixelsCanvasScaler::CreateCanvas("LaunchWizardCanvas", 50).Owner();
        // The background goes in before the wizard so that the wizard is laid over it.
        Ui::Create<ProgressBackground>(canvas).Setup(*_loading->ProgressController());
        Engine::Handle<LaunchWizard> wizard;
        Ui::Append(canvas, Ui::Embed(&wizard).Fill().With<CanvasSafeArea>());
        wizard->Setup(Wizard());
        Wizard().WizardHasClosedTrigger().Subscribe([this] { ++closings; }).AddTo(_group);
    }

    [[nodiscard]] LaunchWizardController& Wizard() const { return *_loading->LaunchWizardController(); }

    // The order of the list is the order in which the player meets the pages. Every call makes new
    // page controllers, all tied to the wizard's one queue.
    [[nodiscard]] std::vector<LaunchPagePointer> Pages() const {
        LaunchWizardQueue& queue = Wizard().WizardQueue();
        return {std::make_shared<LaunchPickAvatarPageController>(queue, Sdk().Core(), Sdk().Services()),
            std::make_shared<LaunchReceiveGiftPageController>(queue, Sdk().Core(), Sdk().Services())};
    }

    static std::vector<Dynamic> Events(std::string_view name) {
        std::vector<Dynamic> found;
        for (const auto& event : Sandbox::World::Current().cloud.Analytics().Events())
            if (event.name == name) found.push_back(event.details);
        return found;
    }

    std::shared_ptr<LoadingController> _loading;
    int closings = 0;
    // Declared last and so destroyed first: the subscription held here uses the counter and comes
    // from the controller above.
    SubscriptionGroup _group;
};

TEST_F(LaunchWizardTest, ThePickedRobotAndTheGiftLeadIntoTheGame) {
    ASSERT_TRUE(Sdk().Services().AvatarService().InitialInventoryMetadata().Value().has_value());
    // The amount is read from the service, so the texts expected below follow whatever the sandbox
    // gives. The check before it guards the dereference.
    const std::int64_t cubes = Sdk().Services().AvatarService().InitialInventoryMetadata().Value()->initialCubes;
    Wizard().OpenWizard(Pages());
    // Opening the wizard a second time must not start a second round: one pass through the two
    // pages closes it, and the count of closings stays at 1.
    Wizard().OpenWizard(Pages());
    Play("until #LaunchPickAvatarPage\nwait 0.5\nshot launch_pick_avatar.png\ntap #initialAvatar2\nwait 0.2");
    Play("tap \"Continue\"\nuntil #LaunchReceiveGiftPage\nwait 0.5\nshot launch_gift.png");
    Play(
        "expect \"+ " + std::to_string(cubes) + "\"\nexpect \"A welcome gift of " + std::to_string(cubes) + " cubes\"");
    EXPECT_THAT(Events("choose_welcome_avatar"), ElementsAre(Json::Parse(R"({"avatar_id": "initialAvatar2"})")));

    Play("tap \"Collect\"\ngone #LaunchReceiveGiftPage 1\nwait 0.3");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(_loading->ProgressController()->Progress().Value(), 1.0f);
}

} // namespace
} // namespace Orvak::Pelto::UI
