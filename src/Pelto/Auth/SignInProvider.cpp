/*
 * Picks the concrete provider for a type and maps types to their names. Twitter is given the
 * dispatcher because it sends its own requests, while Google works through the platform's service.
 */
#include "Pelto/Auth/SignInProvider.h"

#include "Pelto/Auth/SignInGoogle.h"
#include "Pelto/Auth/SignInTwitter.h"
#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto::Auth {

std::unique_ptr<SignInProvider> SignInProvider::CreateSignIn(
    Type type, RequestDispatcher& dispatcher, const PeltoConfig& config, const PeltoPrivateConfig& privateConfig) {
    if (type == Type::Twitter) return std::make_unique<SignInTwitter>(dispatcher, config, privateConfig);
    if (type == Type::Google) return std::make_unique<SignInGoogle>(privateConfig);
    // Apple ends here as well as Undefined: it has names below but no provider, so callers must
    // expect null for it.
    OLog::Error(fmt::format("Sign in provider not supported: {}", DisplayName(type)));
    return nullptr;
}

std::string_view SignInProvider::SignInProviderName(Type type) {
    switch (type) {
    case Type::Apple: return "apple";
    case Type::Google: return "google";
    case Type::Twitter: return "twitter";
    default: return "undefined";
    }
}

std::string_view SignInProvider::DisplayName(Type type) {
    switch (type) {
    case Type::Apple: return "Apple";
    case Type::Google: return "Google";
    case Type::Twitter: return "Twitter";
    default: return "Undefined";
    }
}

} // namespace Orvak::Pelto::Auth
