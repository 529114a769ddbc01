/*
 * Fills the private settings from the boot-up reply, using the passphrase of the game's
 * configuration, which must therefore be loaded first.
 */
#include "Pelto/Core/PeltoPrivateConfig.h"

#include "Base/Dynamic.h"
#include "Pelto/Core/EncryptionUtility.h"
#include "Pelto/Core/PeltoConfig.h"

namespace Orvak::Pelto {

void PeltoPrivateConfig::Load(const Dynamic& bootupData, const PeltoConfig& config) {
    // Every field is read on its own, and a second Load overwrites all five, even those that come
    // out empty.
    const auto read = [&](std::string_view key) { return Decrypt(bootupData[key].StringOr(), config.Passphrase()); };
    twitterConsumerKey = read("twitterConsumerKey");
    twitterConsumerSecret = read("twitterConsumerSecret");
    googleWebClientId = read("googleWebClientId");
    ridaBaseUrl = read("ridaBaseUrl");
    esportsBaseUrl = read("esportsBaseUrl");
}

std::string PeltoPrivateConfig::Decrypt(const std::string& cipherText, const std::string& passphrase) {
    return EncryptionUtility::AesDecrypt(cipherText, passphrase);
}

} // namespace Orvak::Pelto
