/*
 * Checks the addresses that the support functions open on the phone. Settings of the simulated
 * phone choose the language and the installed apps, and the fixture records the last address
 * opened.
 */
#include "Pelto/Core/SupportUtility.h"

#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::SupportUtility {
namespace {

class SupportLinks : public Testing::SdkFixture {
protected:
    static void SetOnPhone(const std::string& setting, Dynamic value) {
        World().state.device.Set("settings/" + setting, value);
    }

    std::string _opened;
    // Declared after the text that it writes to, so it disconnects before that text is destroyed.
    Connection _connection = World().phone.UrlOpened.Connect([this](std::string url) { _opened = std::move(url); });
};

TEST_F(SupportLinks, TheChatGroupFollowsTheLanguage) {
    // Both codes "fa" and "fas" lead to one group, and a language without a group gets the general
    // address.
    for (const auto& [language, ending] : {std::pair{"es", "_es"}, {"fa", "_fa"}, {"fas", "_fa"}, {"de", "/orvak"}}) {
        SetOnPhone("language", language);
        OpenTelegram();
        EXPECT_THAT(_opened, testing::EndsWith(ending));
    }
    EXPECT_EQ(Events("external_link").at(0)["link_name"], "telegram");
}

TEST_F(SupportLinks, AnInstalledAppIsPreferredToTheWeb) {
    SetOnPhone("apps/discord", false);
    OpenDiscord("chat.example/help");
    EXPECT_EQ(_opened, "https://chat.example/help");

    SetOnPhone("apps/discord", "Chat");
    OpenDiscord("chat.example/help");
    EXPECT_EQ(_opened, "discord://chat.example/help");
}

TEST_F(SupportLinks, TheHelpMailEscapesItsSubjectAndBody) {
    SendHelpEmail(Core().PeltoConfig(), "a&b=c");

    // An unescaped "&" in the text would start a new field of the address and cut the body short.
    EXPECT_THAT(
        _opened, testing::MatchesRegex("mailto:[^?]+\\?subject=[^&]+Velmora%20%5BAndroid%5D&body=[^&]+a%26b%3Dc\\."));
}

} // namespace
} // namespace Orvak::Pelto::SupportUtility
