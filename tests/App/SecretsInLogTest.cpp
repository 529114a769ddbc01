#include "Base/Text.h"
#include "Drive/Driver.h"
#include "Sandbox/World.h"

#include <gmock/gmock.h>
#include <mutex>

namespace Orvak::App {
namespace {

/// The secrets that crossed the network while a journey ran, and every line that it logged.
class Witness final {
public:
    Witness()
        : _hook([this](LogLevel, std::string_view line) {
              const std::scoped_lock lock(_mutex);
              _lines.emplace_back(line);
          }) {}

    void Watch(Drive::Driver&) {
        Sandbox::World& world = Sandbox::World::Current();
        Keep(world.backend.game.passphrase);
        _sent = world.network.RequestSent.Connect([this](const Sandbox::Request& request) {
            if (const auto found = request.headers.find("authorization"); found != request.headers.end())
                KeepAuthorization(found->second);
            for (const char* name : {"oauth_token", "oauth_verifier"}) {
                if (const auto found = request.parameters.find(name); found != request.parameters.end())
                    Keep(found->second);
            }
        });
        // A payment link reaches the wallet's app as an address that the game opens.
        _opened = world.phone.UrlOpened.Connect([this](const std::string& url) {
            if (const std::size_t at = Text::ToLower(url).find("lnurl1"); at != std::string::npos) Keep(url.substr(at));
        });
    }

    /// The lines that hold a secret, with the kind of secret.
    [[nodiscard]] std::vector<std::string> Leaks() const {
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> leaks;
        for (const std::string& line : _lines) {
            for (const std::string& secret : _secrets) {
                if (Text::Contains(Text::ToLower(line), Text::ToLower(secret)))
                    leaks.push_back(secret.substr(0, 6) + "…: " + line);
            }
        }
        return leaks;
    }

    [[nodiscard]] std::size_t Secrets() const { return _secrets.size(); }
    [[nodiscard]] bool Saw(std::string_view prefix) const {
        return std::ranges::any_of(_secrets, [&](const std::string& secret) { return secret.starts_with(prefix); });
    }

private:
    /// A bearer token, or the token and signature of an OAuth header: oauth_token="...", oauth_signature="...".
    void KeepAuthorization(const std::string& header) {
        if (header.starts_with("Bearer ")) return Keep(header.substr(7));
        for (const std::string& part : Text::Split(header, ',')) {
            for (const char* name : {"oauth_token=\"", "oauth_signature=\""}) {
                const std::size_t at = part.find(name);
                if (at == std::string::npos) continue;
                const std::size_t start = at + std::string_view(name).size();
                Keep(part.substr(start, part.find('"', start) - start));
            }
        }
    }

    void Keep(std::string secret) {
        // Shorter values are ids and flags, which may be shown.
        if (secret.size() >= 8) _secrets.insert(std::move(secret));
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::set<std::string> _secrets;
    Connection _sent;
    Connection _opened;
    Log::Hook _hook;
};

/// The journeys save their screenshots in the working folder, which this moves to a temporary one while it lives.
class Elsewhere final {
public:
    Elsewhere() { std::filesystem::current_path(_folder.Path()); }
    Elsewhere(const Elsewhere&) = delete;
    Elsewhere& operator=(const Elsewhere&) = delete;
    ~Elsewhere() { std::filesystem::current_path(_home); }

private:
    std::filesystem::path _home = std::filesystem::current_path();
    Files::TemporaryFolder _folder;
};

std::filesystem::path Journey(std::string_view name) {
    return Files::ProgramFolder() / "journeys" / name;
}

TEST(SecretsInLogTest, NoTokenPassphraseOrLinkOfAPaymentReachesTheLog) {
    Witness witness;
    const Elsewhere elsewhere;
    // Signing in with Twitter, a cash-out through a payment link, and a level whose score is sent under the passphrase.
    for (const char* journey : {"twitter_sign_in.drive", "cash_out_lnurl.drive", "play_level.drive"}) {
        Drive::Driver driver;
        witness.Watch(driver);
        driver.RunFile(Journey(journey));
        driver.Quit();
    }
    EXPECT_TRUE(witness.Saw("lnurl1")) << "The journey made no payment link.";
    EXPECT_GT(witness.Secrets(), 5u);
    EXPECT_THAT(witness.Leaks(), testing::IsEmpty());
}

} // namespace
} // namespace Orvak::App
