/*
 * Takes a task through its whole life, from the request through start, answers and finish to the
 * reward, with the sandbox playing the server. The service holds one current task, and the helpers
 * that reach its questions need one to be loaded. Request gives the service a callback that
 * appends to rewards, so a test can tell a task that opened from one that was settled. Several
 * tests replace, hold or count the server's replies to check what a bad, late or repeated one
 * does.
 */
#include "Pelto/Rida/RidaService.h"

#include "Base/Json.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Rida/Model/RidaServiceData.h"
#include "Pelto/UI/Wizards/WizardController.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Rida {
namespace {

using namespace testing;
using TaskState = RidaService::TaskState;

class RidaServiceTest : public Testing::SignedInFixture {
protected:
    static RidaService& Rida() { return Sdk().RidaService(); }
    static UI::WizardController& Wizard() { return Services().WizardController(); }

    // The result says whether a task opened. The callback is called later, when the task is
    // settled, and not at all for a request that opens nothing.
    bool Request() {
        return Await(
            Rida().RequestRidaTask({.missedTickets = 4}, [this](bool hasReward) { rewards.push_back(hasReward); }));
    }

    // The cast is unchecked, so the question must be of the boolean kind. An index past the end
    // throws, and there must be a current task.
    static Model::RidaBooleanJob& Job(std::size_t index) {
        return static_cast<Model::RidaBooleanJob&>(*Rida().CurrentTask()->Jobs.at(index));
    }

    static void Answer(std::size_t index, bool answer) {
        Job(index).JobStarted = TimeUtility::TimeNow();
        Job(index).Answer = answer;
        Job(index).JobFinished = TimeUtility::TimeNow();
    }

    /// Starts a loaded task and answers its first `answered` questions.
    static void Take(std::size_t answered) {
        Rida().TaskHasStarted(TimeUtility::TimeNow());
        for (std::size_t index = 0; index < answered; ++index) Answer(index, true);
    }

    // The question's identifier is passed when the task was cancelled, and left empty when every
    // question was answered.
    static void Finish(bool fullyCompleted, std::string questionId = {}) {
        Await(Rida().TaskHasFinished(TimeUtility::TimeNow(), fullyCompleted, std::move(questionId)));
    }

    // Call this after at least one completion was sent, as there is no last request to take
    // otherwise.
    [[nodiscard]] Dynamic LastCompletion() const { return Requests("/rida/complete").back().body; }

    std::vector<bool> rewards;
};

TEST_F(RidaServiceTest, AReplyWithoutAUsableTaskOpensNothing) {
    const struct {
        std::string reply;
        // The start of the expected report, or empty where the reply is an ordinary one that needs
        // none. Where a parser adds its own words, just the start is given.
        std::string report;
    } cases[] = {
        {R"({"status": "started", "taskId": "t", "jobs": [{"jobId": "a", "mediaType": "image", "mediaUrl": "x",
            "question": "How many?", "status": "open", "type": "number", "expiresAtUnix": 1}]})",
            "Failed to load Rida data: Invalid image rida media type"},
        {R"({"status": "started", "taskId": "t", "jobs": []})", "No Rida jobs for task"},
        {R"({"status": "started", "taskId": "t"})", "Failed to load Rida data: "},
        {R"({"status": "paused"})", ""},
        {"<html>", "Failed to get Rida service: "},
    };
    for (const auto& [reply, report] : cases) {
        SCOPED_TRACE(reply);
        // The HTTP status is 200 in every case, so what is refused is the body.
        World().network.ReplyOnce("/rida/task", 200, reply);
        const std::size_t reportsBefore = Reports().size();
        EXPECT_FALSE(Request());
        EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::NoTask);
        EXPECT_EQ(Rida().CurrentTask(), nullptr);
        EXPECT_FALSE(Wizard().WizardQueue().HasBackground());
        if (report.empty()) {
            EXPECT_EQ(Reports().size(), reportsBefore);
        } else {
            // Stops the test here if no report came, because the next line reads the last one.
            ASSERT_EQ(Reports().size(), reportsBefore + 1);
            EXPECT_THAT(Reports().back(), StartsWith(report));
        }
    }
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(RidaServiceTest, ABannedPlayerIsNeverAskedAgainOnThisDevice) {
    World().state.ledger.Set("players/" + UserId() + "/microTasks/banned", true);
    EXPECT_FALSE(Request());
    World().state.ledger.Remove("players/" + UserId() + "/microTasks/banned");
    EXPECT_FALSE(Request());
    // The second refusal came without a request: the mark was already gone from the ledger, so the
    // service must have remembered the ban itself.
    EXPECT_THAT(Requests("/rida/task"), SizeIs(1));
}

TEST_F(RidaServiceTest, ATaskOpensItsWizardWithAPagePerQuestion) {
    ASSERT_TRUE(Request());
    EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::TaskLoaded);
    const Sandbox::Request asked = Requests("/rida/task").back();
    EXPECT_EQ(asked.parameters.at("environment"), "production");
    EXPECT_EQ(asked.parameters.at("userId"), UserId());
    EXPECT_EQ(asked.parameters.at("language"), "en");
    EXPECT_EQ(Rida().CurrentTask()->Jobs.size(), 3u);
    EXPECT_EQ(Wizard().WizardQueue().PagableCount(), 0);
    EXPECT_EQ(Wizard().WizardAnimation().CurrentStatus(), UI::AnimationStatus::Forward);

    Rida().TaskHasStarted(TimeUtility::TimeNow());
    EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::TaskStarted);
    // Opening and starting a task settle nothing, so the reward callback has not run yet.
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(RidaServiceTest, TheVerdictDecidesTheRewardAndAFailedSendKeepsOnlyACompletedOne) {
    // A verdict that can be read decides, so "rejected" fails even a fully answered task. When the
    // send fails with 500 or the reply cannot be read, the task counts as a success if every
    // question was answered and as a failure if it was cancelled. The "completed" in the body of
    // the 500 is not what decides.
    const struct {
        bool fullyCompleted;
        int status; ///< Zero lets the sandbox answer.
        std::string reply;
        TaskState state;
    } cases[] = {
        {true, 0, "", TaskState::TaskSuccess},
        {true, 200, R"({"status": "rejected"})", TaskState::TaskFailure},
        {true, 500, R"({"status": "completed"})", TaskState::TaskSuccess},
        {true, 200, "<html>", TaskState::TaskSuccess},
        {false, 0, "", TaskState::TaskFailure},
        {false, 500, "", TaskState::TaskFailure},
        {false, 200, "<html>", TaskState::TaskFailure},
    };
    for (const auto& [fullyCompleted, status, reply, state] : cases) {
        SCOPED_TRACE(std::to_string(status) + " " + reply + (fullyCompleted ? " after every answer" : " cancelled"));
        rewards.clear();
        ASSERT_TRUE(Request());
        Take(fullyCompleted ? 3 : 1);
        if (status != 0) World().network.ReplyOnce("/rida/complete", status, reply);
        // A cancelled case answered one question, so the task stops at the second, which is
        // Job(1).
        Finish(fullyCompleted, fullyCompleted ? "" : Job(1).Identifier);
        EXPECT_EQ(Rida().CurrentTaskState().Value(), state);
        EXPECT_THAT(rewards, ElementsAre(state == TaskState::TaskSuccess));
        // Closes the wizard and gives it half a second, so that the next case can open a task of
        // its own.
        Wizard().CloseWizard();
        Advance(0.5);
    }
}

// Of the three questions the first is answered, the second is where the player stopped and the
// third has an error. The body must list them apart: one answer, the cancelled question's
// identifier and one error.
TEST_F(RidaServiceTest, ACancelledTaskReportsTheAnswersGivenAndIsSentOnce) {
    ASSERT_TRUE(Request());
    Take(1);
    Job(2).Error = "The picture did not come";
    Finish(false, Job(1).Identifier);

    const Dynamic body = LastCompletion();
    EXPECT_EQ(body["status"], "cancelled");
    EXPECT_EQ(body["environment"], "production");
    EXPECT_EQ(body["userId"], UserId());
    EXPECT_EQ(body["cancelledQuestionId"], Job(1).Identifier);
    EXPECT_EQ(body["requestedAtUnixMs"], TimeUtility::ToUnixTimeMs(Rida().CurrentTask()->TaskRequested));
    ASSERT_EQ(body["answers"].Size(), 1u);
    EXPECT_EQ(body["answers"][0]["jobId"], Job(0).Identifier);
    EXPECT_EQ(body["answers"][0]["answer"], true);
    EXPECT_EQ(body["answers"][0]["finishedAtUnixMs"], TimeUtility::ToUnixTimeMs(*Job(0).JobFinished));
    // Compares the whole list as text, so a second error or an extra field would fail too.
    EXPECT_EQ(Json::Write(body["errors"]),
        Json::Write(DynamicList{DynamicMap{{"jobId", Job(2).Identifier}, {"error", "The picture did not come"}}}));

    // The task is already settled, so finishing it again, even as completed, sends nothing and
    // calls no reward.
    Finish(true);
    EXPECT_THAT(Requests("/rida/complete"), SizeIs(1));
    EXPECT_THAT(rewards, ElementsAre(false));
}

TEST_F(RidaServiceTest, AVerdictThatComesAfterTheNextTaskOpenedIsNotTheNextTasks) {
    ASSERT_TRUE(Request());
    Take(3);
    World().network.Hold("/rida/complete");
    // Not awaited here, because the reply is held back until Release and the test has to open the
    // next task in the meantime.
    Task<> finishing = Rida().TaskHasFinished(TimeUtility::TimeNow(), true, {});
    Advance(0.5);
    Wizard().CloseWizard();
    Advance(0.5);

    ASSERT_TRUE(Request());
    World().network.Release();
    Await(std::move(finishing));
    // The old verdict arrives while the second task is open. It must neither move that task out of
    // its loaded state nor call a reward.
    EXPECT_EQ(Rida().CurrentTaskState().Value(), TaskState::TaskLoaded);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(RidaServiceTest, WhereTheSettingsOfferNoTasksThePlayersAbilityStillMay) {
    // With no country listed the service turns the request down before anything is sent. The
    // player's own ability, stored below, outweighs that setting.
    Store("games/{game}/settings/ridaConfig/availableInCountries", "");
    EXPECT_FALSE(Rida().AllowRida());
    EXPECT_FALSE(Request());
    EXPECT_THAT(Requests("/rida/task"), IsEmpty());

    Store("users/{uid}/profile/abilities/allowRida", true);
    EXPECT_TRUE(Request());
}

} // namespace
} // namespace Orvak::Pelto::Rida
