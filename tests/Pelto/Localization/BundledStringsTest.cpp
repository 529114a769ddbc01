/*
 * Checks where a text comes from: the phone's language, then English, then the key itself. The
 * language tests use small sample tables laid over the resources and run once for each language.
 * The remaining tests read the SDK's own table, the texts built from it, and the component that
 * puts a text on a label.
 */
#include "Pelto/Localization/BundledStrings.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Node.h"
#include "Engine/Ui/Ui.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Localization/PeltoTextTranslator.h"
#include "support/SdkFixture.h"

#include <regex>

namespace Orvak::Pelto {
namespace {

using namespace testing;

class BundledStringsTest : public Testing::SdkFixture, public WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // The phone's language is fixed before the base fixture is built, and therefore before the
    // strings member loads its tables.
    BundledStringsTest() : SdkFixture({.phone = {.language = GetParam().first}, .overlay = "Languages"}) {}

    BundledStrings strings{"Sample", "main"};
};

TEST_P(BundledStringsTest, TheDevicesLanguageLiesOverEnglishAndEnglishOverTheKey) {
    EXPECT_EQ(strings.ForKey("greeting", {{"name", "Ada"}}), GetParam().second);
    EXPECT_EQ(strings.ForKey("untranslated"), "English only");
    EXPECT_EQ(strings.ForKey("no.such_key"), "no.such_key");
    EXPECT_THAT(Logged().Lines(LogLevel::Warning), ElementsAre("Missing text key: no.such_key"));
    // The key exists in the German table but not in the English one, so it is found only where
    // German is in use. The string_view makes this a comparison of texts; two char pointers would
    // compare addresses.
    EXPECT_EQ(strings.HasKey("only_here"), GetParam().first == std::string_view("de"));
}

// Russian has a table but is not enabled, the French one is damaged, and there is no Polish one.
INSTANTIATE_TEST_SUITE_P(Languages, BundledStringsTest,
    Values(std::pair("de", "Hallo Ada"), std::pair("ru", "Hello Ada"), std::pair("fr", "Hello Ada"),
        std::pair("pl", "Hello Ada")),
    [](const auto& info) { return info.param.first; });

using PackagedStringsTest = Testing::RunFixture;

TEST_F(PackagedStringsTest, TheSdksTableParsesAndHasNoKeyTwice) {
    const std::string text = Engine::Resources::Load("Strings/Pelto/en/main").value();
    ASSERT_NO_THROW(Json::Parse(text));
    // Scans the raw text, because a parsed object can no longer show that a key was repeated. It
    // sees only keys that begin a line, so the table must keep one key per line. A name repeated
    // at another nesting level would count as a duplicate too.
    const std::regex key(R"re(\n\s*"([^"]+)"\s*:)re");
    std::set<std::string> keys;
    for (std::sregex_iterator match(text.begin(), text.end(), key), end; match != end; ++match) {
        EXPECT_TRUE(keys.insert(match->str(1)).second) << match->str(1);
    }
    // Leftover double braces would mean that a placeholder was not filled in.
    EXPECT_THAT(PeltoStrings::PrivacyText("Chess"),
        AllOf(HasSubstr("Chess"), HasSubstr("<color=#FF008A>"), Not(HasSubstr("{{"))));
}

using PeltoStringsTest = Testing::SdkFixture;

TEST_F(PeltoStringsTest, ThePrizeTextNamesThePhonesStore) {
    EXPECT_THAT(PeltoStrings::PrizeLegalText(), AllOf(StartsWith("Google "), Not(HasSubstr("{{"))));
}

TEST_F(PeltoStringsTest, ATranslatorGivesItsLabelTheTextOfItsKey) {
    Ui::LabelRef label;
    // The label starts with a question mark, so the expected text can only have come from the
    // translator.
    Engine::Object& object = Ui::Append(Ui::Canvas::Create("Canvas").Owner(), Ui::Label{.ref = &label, .text = "?"});
    object.Add<PeltoTextTranslator>("legal.privacy_policy");
    EXPECT_EQ(label->Text(), "Privacy Policy");
}

} // namespace
} // namespace Orvak::Pelto
