/*
 * Checks the small helpers of the core: logging, number and text formatting, name rules,
 * encryption, tickers, busy indicators and cloud task results. Cases that share an expectation run
 * through a table of inputs and expected texts. The fixture supplies a captured log and a data
 * folder, and time is passed in as explicit moments or frame lengths, so no test waits on a real
 * clock. The cipher test is the exception to this isolation, as it runs the openssl program
 * through the shell.
 */
#include "Pelto/Core/CloudKitUtility.h"
#include "Pelto/Core/EncryptionUtility.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/OrvakIdUtility.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Core/TickerProvider.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Platform/Cloud/Auth.h"
#include "support/RunFixture.h"

#include <cstdlib>

namespace Orvak::Pelto {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using UtilitiesTest = Testing::RunFixture;

TEST_F(UtilitiesTest, LogLinesNameTheirCaller) {
    // The log prefix holds the line number of the call, so the Warning must stay directly below
    // this line.
    const int line = __LINE__ + 1;
    OLog::Warning("careful");
    EXPECT_THAT(Logged().Lines(LogLevel::Warning),
        ElementsAre(fmt::format("[ORVAK]: UtilitiesTest.cpp({}), TestBody: careful", line)));
}

TEST_F(UtilitiesTest, CompactNumbersCutRatherThanRound) {
    // Digits past the third decimal are dropped: 1'999'999 gives 1.999m, where rounding would give
    // 2m. Trailing zeros vanish, negative numbers stay uncompacted, and b is the largest suffix,
    // so a trillion shows as more than a thousand b.
    const std::pair<std::int64_t, const char*> cases[] = {{-5000, "-5000"}, {999, "999"}, {1000, "1k"},
        {1001, "1.001k"}, {100'000, "100k"}, {1'999'999, "1.999m"}, {2'500'000'000, "2.5b"},
        {1'234'567'890'123, "1234.567b"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(StringUtility::FormatNumber(number), text);
}

TEST_F(UtilitiesTest, TextsAreMeasuredInUtf16Units) {
    // The text has six UTF-16 units but seven UTF-8 bytes, so counting bytes would wrongly cut it
    // at a limit of 6. The dots come on top of the limit.
    EXPECT_EQ(StringUtility::TruncateString("ábcdef", 6), "ábcdef");
    EXPECT_EQ(StringUtility::TruncateString("ábcdef", 5), "ábcde...");
    // Small units are padded to two digits (0A), larger ones take four (263A), and the emoji
    // becomes its surrogate pair D83D DE00.
    EXPECT_EQ(StringUtility::StringToHex("\nA\u263A\U0001F600"), "0A41263AD83DDE00");
}

TEST_F(UtilitiesTest, DurationsShowTheirTwoLeadingUnits) {
    // The second unit is the one directly below the first, and it is left out when zero. So 5h +
    // 30s gives "5h", because its minutes are zero and seconds are not considered. A negative span
    // gives an empty text.
    const std::pair<TimeSpan, const char*> cases[] = {
        {26h + 3min, "1d 2h"}, {24h, "1d"}, {5h + 30s, "5h"}, {4min + 5s, "4m 5s"}, {45s, "45s"}, {-90s, ""}};
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeUtility::TimeSpanToString(span), text);
}

TEST(TimeZoneOffsetTest, DropsMinutesTowardsZero) {
    // An offset of -210 minutes is -3.5 hours and must give -3; rounding down would give -4.
    for (const auto& [offset, hours] : {std::pair(330min, 5), std::pair(-210min, -3)}) {
        const Runtime run({.utcOffset = offset});
        EXPECT_EQ(TimeUtility::TimeZoneOffset(TimeUtility::TimeNow()), hours);
    }
}

TEST_F(UtilitiesTest, APlayerNameIsJudgedByTheFirstRuleThatItBreaks) {
    EXPECT_EQ(OrvakIdUtility::ValidateOrvakId("abc123"), "");
    EXPECT_EQ(OrvakIdUtility::ValidateOrvakId(""), Tr("rename_player_popup.name_is_empty"));
    // This name breaks two rules, as the capital alone would count as a special character, like
    // the one in "Player1". The whitespace message shows which rule is tested first. The escape
    // takes exactly four hex digits, so the b is a letter of its own.
    EXPECT_EQ(OrvakIdUtility::ValidateOrvakId("A\u00A0b"), Tr("rename_player_popup.name_has_whitespace"));
    EXPECT_EQ(OrvakIdUtility::ValidateOrvakId("Player1"), Tr("rename_player_popup.name_has_special_chars"));
}

TEST_F(UtilitiesTest, TheCipherReadsAndIsReadByOpenSsl) {
    // Runs openssl on a file in the data folder and returns what it wrote, or an empty text if
    // there is no output file. The options fix the format that both sides must share: AES-256-CBC,
    // a key derived with MD5, and base64 on a single line. Each call overwrites the files of the
    // one before.
    const auto openssl = [this](std::string_view direction, const std::string& input) {
        Files::WriteAtomic(DataFolder() / "in", input);
        const std::string command = fmt::format(
            "cd '{}' && openssl enc {} -aes-256-cbc -md md5 -a -A -pass pass:sésame -in in -out out 2>/dev/null",
            DataFolder().string(), direction);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(DataFolder() / "out").value_or("");
    };
    const std::string plain = R"({"tickets": 5, "name": "Zoë, with more than one block"})";
    // Encrypted texts are not compared with each other, because openssl salts each one at random.
    // Each direction is checked by letting the other side decrypt. The accented passphrase also
    // proves that both sides turn it into the same bytes.
    EXPECT_EQ(openssl("-d", EncryptionUtility::AesEncrypt(plain, "sésame")), plain);
    EXPECT_EQ(EncryptionUtility::AesDecrypt(openssl("-e", plain), "sésame"), plain);
}

TEST_F(UtilitiesTest, ACipherFailureIsLoggedAndGivesTheEmptyText) {
    EXPECT_EQ(EncryptionUtility::AesEncrypt("", "key"), "");
    for (const char* text : {"", "not base64!", "U2FsdGVkX18xMjM0NTY3OA=="})
        EXPECT_EQ(EncryptionUtility::AesDecrypt(text, "key"), "");
    // One line for the empty plain text and one for each of the three unreadable inputs.
    EXPECT_THAT(Logged().Lines(LogLevel::Error), SizeIs(4));
}

TEST_F(UtilitiesTest, ATickerFiresAtOnceAndNeverCatchesUp) {
    TickerProvider provider;
    int ticks = -1; // Subscribing delivers the time of creation.
    provider.CreateTicker(1).TickTock().Subscribe([&ticks] { ++ticks; });
    // The first frame ticks at once. The 5 second frame gives one tick, not five, and leaves
    // nothing over: the next 0.9 seconds are too short, and only 0.9 + 0.2 reaches the interval
    // again.
    for (const auto& [frame, expected] : {std::pair(0.1f, 1), {0.5f, 1}, {5.0f, 2}, {0.9f, 2}, {0.2f, 3}}) {
        provider.Update(frame);
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(UtilitiesTest, WorkShowsOnlyAfterItsDelayAndTheOldestGivesTheLabel) {
    WorksInProgress works;
    // With the largest possible delay this work stays hidden. It is never ended here, so the last
    // two checks also prove that unfinished work neither shows nor blocks before its delay is
    // over.
    works.OnWorkStart("silent", "never", std::numeric_limits<int>::max(), true);
    works.OnWorkStart("slow", "Saving");
    works.OnWorkStart("round", "Starting", 0, true, StartTime + 4s);
    EXPECT_FALSE(works.ShowIndicator(StartTime));
    // "slow" is older but still within its default delay, so "round" gives the label. Its 3.7
    // remaining seconds are cut to 3.
    EXPECT_EQ(works.WorkLabel(StartTime + 300ms), "Starting\n3s");
    EXPECT_EQ(works.WorkLabel(StartTime + 2s), "Saving");
    EXPECT_TRUE(works.BlockInput(StartTime + 2s));
    works.OnWorkEnd("slow");
    // The end time passed five seconds ago, and the countdown stops at zero instead of going
    // negative.
    EXPECT_EQ(works.WorkLabel(StartTime + 9s), "Starting\n0s");
    works.OnWorkEnd("round");
    EXPECT_FALSE(works.ShowIndicator(StartTime + 24h));
    EXPECT_FALSE(works.BlockInput(StartTime + 24h));
}

TEST_F(UtilitiesTest, CloudTasksEndAsResultsWhateverTheirOutcome) {
    // Awaits the wrapped task, whose failure or cancellation arrives as a result instead of an
    // exception. The name "Query" appears in the message for a cancellation, while a failure shows
    // the error code and its own message.
    const auto handle = [](Task<int> task) { return Await(CloudKitUtility::HandleDataTask(std::move(task), "Query")); };
    const Platform::AuthException refusal(Platform::AuthError::UserDisabled, "Go away");
    EXPECT_EQ(handle(Task<int>::Completed(4)).resultData, 4);
    EXPECT_EQ(handle(Task<int>::Cancelled()).errorMsg, "Query Canceled");
    const auto failed = handle(Task<int>::Failed(std::make_exception_ptr(refusal)));
    EXPECT_FALSE(failed.success || failed.resultData);
    EXPECT_EQ(failed.errorMsg, "UserDisabled: Go away");
}

} // namespace
} // namespace Orvak::Pelto
