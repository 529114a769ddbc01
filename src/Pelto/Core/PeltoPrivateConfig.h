#pragma once

#include <string>

namespace Orvak {
class Dynamic;
}

namespace Orvak::Pelto {

struct PeltoConfig;

/// The settings that a game never ships in clear: they arrive enciphered in the boot-up reply, and are empty before.
struct PeltoPrivateConfig {
    /// A field that is missing or does not decipher is logged and left empty.
    void Load(const Dynamic& bootupData, const PeltoConfig& config);
    static std::string Decrypt(const std::string& cipherText, const std::string& passphrase);

    std::string twitterConsumerKey;
    std::string twitterConsumerSecret;
    std::string googleWebClientId;
    std::string ridaBaseUrl;
    std::string esportsBaseUrl;
};

} // namespace Orvak::Pelto
