/*
 * Sends names to the rename route and checks both the reply and the name in the player's profile.
 * Starting names are written straight into the database, so that a refusal can be seen to leave
 * the old name in place. Join decides whose name a request changes, as the request itself names no
 * player.
 */
#include "support/SandboxFixture.h"

namespace Orvak::Sandbox {
namespace {

class RenameTest : public Testing::SandboxFixture {
protected:
    static constexpr const char* Path = "/api/v0/rename-orvak-id";

    static Answer Rename(const std::string& name) {
        return Put(Path, {{"gameId", World().backend.game.gameId}, {"platformId", "play"}, {"orvakId", name}});
    }

    static Dynamic NameOf(const std::string& userId) { return State().database.Get(ProfilePath(userId) + "/orvakId"); }
};

TEST_F(RenameTest, RefusesWhatIsNotAFreeNameOfLettersAndDigits) {
    const std::string other = Join("ben");
    // The name is put into Ben's profile without a rename, and the backend must still find it
    // taken.
    State().database.Set(ProfilePath(other) + "/orvakId", "bentaken");
    const std::string ada = Join("ada");
    State().database.Set(ProfilePath(ada) + "/orvakId", "adaold");

    // The 21 letters are one more than the longest name accepted in the next test. "Ada" and "adé"
    // show that capitals and letters with accents are refused too.
    const std::string refused[] = {
        "", "Ada", "ada lovelace", "<b>ada</b>", "ada;rm -rf ~", "$(reboot)", "adé", std::string(21, 'a'), "bentaken"};
    for (const std::string& name : refused) {
        const Answer answer = Rename(name);
        EXPECT_EQ(answer.status, 400) << name;
        EXPECT_FALSE(answer.json["message"].StringOr().empty()) << name;
    }
    EXPECT_EQ(NameOf(ada), "adaold");

    // Written by hand to get bytes into the body that never occur in UTF-8, so that the request
    // fails as text before any rule about names applies.
    Engine::HttpRequest broken = Prepare("PUT", Path);
    broken.body = "{\"orvakId\": \"\xff\xfe\"}";
    EXPECT_EQ(Send(broken).status, 400);
    EXPECT_EQ(NameOf(ada), "adaold");
}

TEST_F(RenameTest, WritesTheProfileAndAllowsThePlayersOwnName) {
    const std::string ada = Join("ada");
    // The second "ada2030" is by then the player's own name and must not count as taken. Twenty
    // letters are the longest name accepted.
    for (const std::string& name : {std::string("ada2030"), std::string("ada2030"), std::string(20, 'z')}) {
        const Answer answer = Rename(name);
        EXPECT_EQ(answer.status, 200) << name;
        EXPECT_EQ(answer.Data()["orvakId"], name);
        EXPECT_EQ(NameOf(ada), name);
    }
}

} // namespace
} // namespace Orvak::Sandbox
