/*
 * Drives the backend's question tasks through their two routes and compares the status in each
 * reply with the verdict expected. A task has to be fetched before it can be completed, because
 * its id and its job ids come from the first reply. TaskWithAnswers does that step and turns the
 * jobs into a full list of answers, which a test then passes on whole, trimmed or altered to
 * Complete. The ledger is the one piece of backend state that is written directly, to ban a
 * player.
 */
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using namespace testing;

class MicroTasksTest : public Testing::SandboxFixture {
protected:
    // The id is a parameter, although a player is signed in already, so that a test can ask in
    // another player's name. It goes into the query unescaped and must hold no characters that a
    // URL reserves.
    static Answer Ask(const std::string& userId) {
        return Get("/rida/task?environment=production&language=en&gameId=" + World().backend.game.gameId +
                   "&platformId=" + World().backend.game.platformId + "&userId=" + userId);
    }

    /// A fresh task's id and one answer to each of its questions.
    static std::pair<std::string, DynamicList> TaskWithAnswers() {
        const Answer task = Ask(UserId());
        DynamicList answers;
        for (const Dynamic& job : task.json.At("jobs").Items()) {
            // The times are in order and lie far in the past, so an answer is not late unless a
            // test overwrites its finish.
            answers.push_back(DynamicMap{
                {"jobId", job.At("jobId")}, {"startedAtUnixMs", 1}, {"finishedAtUnixMs", 2}, {"answer", true}});
        }
        return {task.json.At("taskId").AsString(), answers};
    }

    // Sends the signed-in player's own id whatever the task is. Without errors the field is still
    // sent, as an empty list.
    static Answer Complete(const std::string& taskId, const std::string& status, const DynamicList& answers,
        const DynamicList& errors = {}) {
        return Post("/rida/complete", {{"environment", "production"}, {"taskId", taskId}, {"userId", UserId()},
                                          {"status", status}, {"answers", answers}, {"errors", errors}});
    }
};

TEST_F(MicroTasksTest, ATaskHasPictureQuestionsThatExpire) {
    const Answer task = Ask(UserId());
    ASSERT_EQ(task.status, 200);
    EXPECT_EQ(task.json["status"], "started");
    // Ends the test on a wrong count, since the loop below would pass over an empty list without
    // checking anything.
    ASSERT_THAT(task.json.At("jobs").Items(), SizeIs(3));
    for (const Dynamic& job : task.json.At("jobs").Items()) {
        EXPECT_EQ(job["type"], "boolean");
        EXPECT_EQ(job["mediaType"], "image");
        // The field's name gives no unit. It is compared in milliseconds, so a value in seconds
        // would be about a thousand times too small and fail here.
        EXPECT_GT(job["expiresAtUnix"].AsInt64(), ToUnixMilliseconds(Clock::UtcNow()));
        const Answer picture = Send(Engine::HttpRequest{.url = job.At("mediaUrl").AsString()});
        EXPECT_EQ(picture.status, 200);
        // The first four bytes of a PNG file. The hex escape ends by itself before the P, which is
        // no hex digit.
        EXPECT_THAT(picture.text, StartsWith("\x89PNG"));
    }
}

TEST_F(MicroTasksTest, OnlyEveryQuestionAnsweredCompletesATaskAndTheFirstVerdictStands) {
    using Answers = std::function<DynamicList(const DynamicList&)>;
    const Answers all = [](const DynamicList& answers) { return answers; };
    const Answers firstTwo = [](const DynamicList& answers) { return DynamicList{answers[0], answers[1]}; };
    // Three entries like a full set, but for two different jobs: counting entries instead of jobs
    // would wrongly complete the task.
    const Answers firstTwice = [](const DynamicList& answers) {
        return DynamicList{answers[0], answers[0], answers[1]};
    };
    const Answers lastTooLate = [](const DynamicList& answers) {
        DynamicList late = answers;
        // Cloned before the change, so that the list passed in stays as it was even if copies of a
        // value share their content.
        late[2] = late[2].Clone();
        late[2].Set("finishedAtUnixMs", ToUnixMilliseconds(Clock::UtcNow() + std::chrono::minutes(31)));
        return late;
    };
    const struct {
        std::string status;
        Answers answers;
        bool skipsOne;
        std::string verdict;
    } cases[] = {
        {"complete", firstTwo, false, "incomplete"},
        {"complete", firstTwice, false, "incomplete"},
        {"complete", lastTooLate, false, "incomplete"},
        {"complete", all, true, "incomplete"},
        {"cancelled", firstTwo, false, "cancelled"},
        {"complete", all, false, "completed"},
    };
    // Each round fetches a task of its own, because a verdict that has been given is not replaced.
    for (const auto& [status, answers, skipsOne, verdict] : cases) {
        SCOPED_TRACE(verdict);
        const auto [taskId, given] = TaskWithAnswers();
        DynamicList errors;
        // In this case the third job is both answered and reported as an error, and the expected
        // verdict shows that the error outweighs the answer.
        if (skipsOne) errors.push_back(DynamicMap{{"jobId", given[2]["jobId"]}, {"error", "expired"}});
        EXPECT_EQ(Complete(taskId, status, answers(given), errors).json["status"], verdict);
    }

    const auto [taskId, answers] = TaskWithAnswers();
    EXPECT_EQ(Complete(taskId, "cancelled", {}).json["status"], "cancelled");
    // The same full answers completed a task in the table above. Here they come after the
    // cancellation and get the first verdict back.
    EXPECT_EQ(Complete(taskId, "complete", answers).json["status"], "cancelled");
}

TEST_F(MicroTasksTest, APlayerTakesOnlyTheirOwnTasksAndABanIsAnswered) {
    EXPECT_EQ(Ask("someone-else").status, 403);
    EXPECT_EQ(Complete("task-of-nobody", "complete", {}).status, 404);

    State().ledger.Set("players/" + UserId() + "/microTasks/banned", true);
    const Answer banned = Ask(UserId());
    // A ban is a normal reply that names the state, not an HTTP error, and it leaves the jobs out
    // altogether.
    EXPECT_EQ(banned.status, 200);
    EXPECT_EQ(banned.json["status"], "banned");
    EXPECT_FALSE(banned.json.Has("jobs"));
}

} // namespace
} // namespace Orvak::Sandbox
