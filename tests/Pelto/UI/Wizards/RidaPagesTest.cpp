/*
 * Plays a picture survey from the home screen to its end, and builds single question pages to
 * check their rules alone. Most tests open the survey through the service, run scripts of taps and
 * waits against the screen, and then compare three results: the service's task state, the verdict
 * in the partner's ledger and the rewards reported to the callback. Network holds and one-off
 * replies decide when a picture or an answer arrives, so they are set before the step that asks
 * for it.
 */
#include "Pelto/UI/Wizards/Rida/RidaPages.h"
#include "Drive/Target.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Rida/Model/RidaServiceData.h"
#include "Pelto/Rida/RidaService.h"
#include "Pelto/UI/Wizards/Rida/RidaPageControllers.h"
#include "Pelto/UI/Wizards/WizardController.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI {
namespace {

using namespace testing;
using TaskState = Rida::RidaService::TaskState;

class RidaPagesTest : public Testing::ScreenFixture {
protected:
    static Rida::RidaService& Rida() { return Sdk().RidaService(); }
    static Sandbox::World& World() { return Sandbox::World::Current(); }
    static PeltoServices& Services() { return Sdk().Services(); }

    void Open() {
        // The survey's settings and the player's location reach the game a few frames after the home screen shows.
        ASSERT_TRUE(Driver().WaitUntil([] { return Rida().AllowRida(); }, 5));
        opened =
            Rida().RequestRidaTask({.missedTickets = 12345}, [this](bool hasReward) { rewards.push_back(hasReward); });
        // The task counts as opened once its start page is up, so the result is read only after
        // this wait.
        Play("until #RidaStartPage 10\nwait 1.5");
        ASSERT_TRUE(opened.IsDone() && opened.Result());
    }

    // The cast is unchecked: the index must belong to a yes-or-no question, and a task must be
    // current.
    static const Rida::Model::RidaBooleanJob& Job(std::size_t index) {
        return static_cast<const Rida::Model::RidaBooleanJob&>(*Rida().CurrentTask()->Jobs.at(index));
    }

    /// What the partner decided of the task; null while it has heard nothing.
    static Dynamic Verdict() {
        // Both ids come from the current task, so this works only while the service still has one.
        // It does after a cancelled or finished survey, but not after leaving on the start page,
        // where CurrentTask is null.
        const std::string& userId = Rida().CurrentTask()->UserId;
        const std::string& taskId = Rida().CurrentTask()->TaskId;
        return World().state.ledger.Get("players/" + userId + "/microTasks/tasks/" + taskId + "/verdict");
    }

    Task<bool> opened;
    // One entry for each call of the callback. Empty means that it never ran, which differs from a
    // single false.
    std::vector<bool> rewards;
};

TEST_F(RidaPagesTest, LeavingOnTheStartPageDropsTheTaskAndSendsNothing) {
    Open();
    Play("expect \"Win back 12,345 tickets\"\ntap #RidaClose\nuntil \"Leave the survey?\"\ntap \"Keep going\"\nwait "
         "0.5");
    Play("expect #RidaStartPage\ntap #RidaClose\nuntil \"Leave\"\ntap \"Leave\"\ngone #WizardBackground 2");
    EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::NoTask);
    EXPECT_EQ(Rida().CurrentTask(), nullptr);
    // Nothing at all stands in the ledger under this path, so the partner was never told of the
    // task.
    EXPECT_TRUE(World().state.ledger.Get("once/microTasks").IsNull());
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(RidaPagesTest, LeavingOnAQuestionSendsTheTaskAsCancelledThere) {
    Open();
    Play("tap \"Start\"\nuntil \"Question 1 of 3\"\nwait 1\ntap \"Yes\"\nuntil \"Question 2 of 3\"\nwait 1");
    Play("tap #RidaClose\nuntil \"Leave\"\ntap \"Leave\"\ngone #WizardBackground 2");
    EXPECT_EQ(Verdict(), "cancelled");
    EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::TaskFailure);
    // The failed task stays current after the wizard has gone, with the answer given before
    // leaving still in it.
    EXPECT_TRUE(Job(0).Answer.has_value());
    EXPECT_THAT(rewards, ElementsAre(false));
}

TEST_F(RidaPagesTest, APictureThatComesAfterTheSurveyWasLeftChangesNothing) {
    // Held before the survey opens, so the picture's request is still waiting when the player
    // leaves. Its late arrival must not bring the wizard back or change the task state.
    World().network.Hold("/pictures/SurveyHouse.png");
    Open();
    Play("tap #RidaClose\nuntil \"Leave\"\ntap \"Leave\"\ngone #WizardBackground 2");
    World().network.Release();
    Play("wait 1\nabsent #WizardBackground");
    EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::NoTask);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(RidaPagesTest, TheLastPageWaitsForTheVerdictBeforeItCanBeClosed) {
    Open();
    Play("tap \"Start\"");
    for (const char* question : {"Question 1 of 3", "Question 2 of 3", "Question 3 of 3"})
        Play(fmt::format("until \"{}\"\nwait 1\ntap \"Yes\"", question));
    // With the completion request held, the first "Done" leaves the page up. The release lets the
    // verdict in, the text names the 12,345 tickets that Open asked for, and only then does the
    // second "Done" close the wizard.
    Play(R"(net hold /rida/complete
            until "Sending your answers"
            wait 1
            tap "Done"
            wait 1
            expect #RidaFinishPage
            net release
            until "12,345 tickets are on their way to the draw."
            tap "Done"
            gone #WizardBackground 2)");
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(RidaPagesTest, AQuestionWaitsForItsPictureAndOneWhosePictureFailsIsSkipped) {
    const std::string settings = "games/" + Sdk().Core().PeltoConfig().GameId() + "/settings/ridaConfig";
    // These three lines come before Open, so the survey starts with the longer wait, the held boat
    // picture and the failing apple picture already in place.
    World().state.database.Set(settings + "/imageFetchTimeout", 30);
    World().network.Hold("/pictures/SurveyBoat.png");
    World().network.ReplyOnce("/pictures/SurveyApple.png", 404, "");
    Open();
    // The tap on "Yes" comes while the spinner still turns, and must leave the player on question
    // 1.
    Play("tap \"Start\"\nuntil \"Question 1 of 3\"\nwait 1\nexpect #PictureSpinner\ntap \"Yes\"\nwait 1");
    Play("expect \"Question 1 of 3\"");
    World().network.Release();
    // After the release "Yes" counts, and the script goes from question 1 to question 3, because
    // the picture of question 2 was answered with 404.
    Play("gone #PictureSpinner 2\ntap \"Yes\"\nuntil \"Question 3 of 3\" 3\nwait 1\ntap \"No\"\nuntil #RidaFinishPage");
    Play("until \"No tickets this time\" 3\nwait 1\ntap \"Done\"\ngone #WizardBackground 2");

    EXPECT_THAT(Job(1).Error, StartsWith("Failed to download image"));
    EXPECT_FALSE(Job(1).Answer.has_value());
    // Two answers out of three are not enough: the skipped question alone makes the task
    // incomplete and the reward false.
    EXPECT_EQ(Verdict(), "incomplete");
    EXPECT_THAT(rewards, ElementsAre(false));
}

TEST_F(RidaPagesTest, APictureZoomsBetweenItsLimits) {
    Open();
    Play("tap \"Start\"\nuntil \"Question 1 of 3\"\nwait 1\ngone #PictureSpinner 2");
    auto* scroll = Drive::Target{.path = {"ZoomIn"}}.FindAll().at(0).object->FindInParents<RidaImageScroll>();
    ASSERT_NE(scroll, nullptr);
    Play("tap #ZoomOut");
    EXPECT_EQ(scroll->ZoomFactor(), 1);
    // Seven taps up from 1 stop at 6, and one tap down then gives 5, so taps beyond the limit are
    // not stored up.
    for (int tap = 0; tap < 7; ++tap) Play("tap #ZoomIn");
    EXPECT_EQ(scroll->ZoomFactor(), 6);
    Play("tap #ZoomOut");
    EXPECT_EQ(scroll->ZoomFactor(), 5);
}

TEST_F(RidaPagesTest, ANumberIsSubmittedOnlyWhenItIsWholeAndNotNegativeAndThePictureHasCome) {
    auto job = std::make_shared<Rida::Model::RidaNumberJob>();
    job->Unit = "cm";
    RidaNumberEntryPageController page(Services().WizardController().WizardQueue(), job, "Question 1 of 1", 5);
    EXPECT_EQ(page.NumberInputPlaceholder().Value(), "Your answer, in cm");

    // Spaces around the number and a leading plus are accepted; a decimal point, a thousands
    // comma, a second sign and trailing letters are not. 99999999999 is more than 32 bits can
    // hold, and is refused instead of being cut down to a wrong number.
    const struct {
        std::string text;
        bool isValid;
    } cases[] = {
        {"-3", false},
        {"0", true},
        {" 42 ", true},
        {"+7", true},
        {"4.5", false},
        {"1,000", false},
        {"", false},
        {"+-3", false},
        {"12ab", false},
        {"99999999999", false},
    };
    for (const auto& [text, isValid] : cases) {
        SCOPED_TRACE(text);
        page.ValidateInput(text);
        // Without a picture even a valid text cannot be submitted. The sprite is taken away again
        // at the end of each round, so that the next text starts from the same state.
        EXPECT_FALSE(page.CanSubmit().Value());
        page.SetSprite(Engine::Sprite::Load("Images/Rida/img_large_ticket"), {});
        EXPECT_EQ(page.CanSubmit().Value(), isValid);
        page.SetSprite({}, {});
    }
}

TEST_F(RidaPagesTest, AnExpiredQuestionIsSkippedAsItShowsAndAFailedPictureNamesTheReason) {
    auto job = std::make_shared<Rida::Model::RidaBooleanJob>();
    // One second in the past, so the question has already run out when the page shows.
    job->ExpiresIn = TimeUtility::TimeNow() - std::chrono::seconds(1);
    RidaImagePageController page(Services().WizardController().WizardQueue(), job, "Question 1 of 1", 5);
    page.PageHasShown();
    EXPECT_THAT(job->Error, StartsWith("SkipJob, expired!"));
    EXPECT_TRUE(job->JobFinished.has_value());

    page.SetPageState(RidaPageControllerBase::RidaPageState::SpriteFailure, "The picture did not come");
    // The question is already skipped and its picture has failed, so a "Yes" that still comes in
    // is not stored.
    page.SubmitBooleanData(true);
    EXPECT_FALSE(job->Answer.has_value());
}

TEST_F(RidaPagesTest, APictureThatFailedBeforeTheQuestionShowedIsTheReasonEvenWhenItHasExpiredToo) {
    const auto expired = TimeUtility::TimeNow() - std::chrono::seconds(1);
    auto yesNo = std::make_shared<Rida::Model::RidaBooleanJob>();
    yesNo->ExpiresIn = expired;
    RidaImagePageController image(Services().WizardController().WizardQueue(), yesNo, "Question 1 of 2", 5);
    // The failure is set before the page shows. The job is also past its expiry, yet it keeps this
    // text and not the "SkipJob, expired!" of the test above: the first reason stands.
    image.SetPageState(RidaPageControllerBase::RidaPageState::SpriteFailure, "The picture did not come");
    image.PageHasShown();
    EXPECT_EQ(yesNo->Error, "The picture did not come");

    // A number question is asked whatever its expiry says.
    auto number = std::make_shared<Rida::Model::RidaNumberJob>();
    number->ExpiresIn = expired;
    RidaNumberEntryPageController entry(Services().WizardController().WizardQueue(), number, "Question 2 of 2", 5);
    entry.SetSprite(Engine::Sprite::Load("Images/Rida/img_large_ticket"), {});
    entry.PageHasShown();
    EXPECT_TRUE(number->Error.empty());
    EXPECT_FALSE(number->JobFinished.has_value());
    EXPECT_TRUE(number->JobStarted.has_value());
}

} // namespace
} // namespace Orvak::Pelto::UI
