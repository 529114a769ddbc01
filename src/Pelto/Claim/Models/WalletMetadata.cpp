/*
 * Reads how a wallet handles each kind of cash-out. The shared base decides first whether an app
 * is needed and which link opens it; the derived types then add their own fields, and the invoice
 * type relies on that link being set already.
 */
#include "Pelto/Claim/Models/WalletMetadata.h"

#include "Base/Text.h"
#include "Pelto/Core/RecordReaders.h"

#include <algorithm>

namespace Orvak::Pelto::Claim {
namespace {

// An absent flag means that the app is required; a record has to say false to lift this.
bool ReadRequiresUrlScheme(const DataObject& data) {
    return data.OptionalBool("requiresUrlScheme").value_or(true);
}

} // namespace

// The link is not even looked at when no app is required, so a damaged "urlSchemePath" cannot make
// the constructor throw in that case.
WalletMetadata::WalletMetadata(const DataObject& data, bool requiresUrlScheme)
    : RequiresUrlScheme(requiresUrlScheme),
      UrlSchemePath(requiresUrlScheme ? WalletUtility::PlatformString(data, "urlSchemePath") : "") {}

LnurlMetadata::LnurlMetadata(const DataObject& data)
    : WalletMetadata(data, true), LnurlPath(WalletUtility::PlatformString(data, "lnurlPath")) {}

LnAddressMetadata::LnAddressMetadata(const DataObject& data)
    : WalletMetadata(data, ReadRequiresUrlScheme(data)),
      SupportedDomains(SplitCommaList(data.OptionalString("supportedDomains").value_or(""))) {}

bool LnAddressMetadata::SupportsDomain(std::string_view address) const {
    return std::ranges::any_of(
        SupportedDomains, [address](const std::string& domain) { return Text::Contains(address, domain); });
}

LnInvoiceMetadata::LnInvoiceMetadata(const DataObject& data)
    : WalletMetadata(data, ReadRequiresUrlScheme(data)),
      HasOpenWalletButton(data.OptionalBool("showOpenWalletButton").value_or(false) && !UrlSchemePath.empty()),
      InstructionsFormat(
          data.OptionalString("instructionsFormat") == "plain" ? FormatType::Plain : FormatType::Numbered),
      InstructionsAlignment(
          data.OptionalString("instructionsAlignment") == "centered" ? AlignmentType::Centered : AlignmentType::Left) {
    for (const DataObject& texts : data.OptionalList("instructions").value_or(std::vector<DataObject>())) {
        // A text that yields nothing is skipped, so that no blank line appears among the
        // instructions.
        if (std::string line = LocalizedString(texts); !line.empty()) Instructions.push_back(std::move(line));
    }

    const DataObject button = data.ChildOrEmpty("instructionsButton");
    // Leaving early keeps the defaults: no button, with an empty title and URL.
    if (!button.OptionalBool("enabled").value_or(false)) return;
    InstructionsButtonTitle = LocalizedString(button.ChildOrEmpty("title"));
    InstructionsUrl = button.OptionalString("url").value_or("");
    // An enabled button is shown only if it has both a caption and a target.
    HasInstructionsButton = !InstructionsButtonTitle.empty() && !InstructionsUrl.empty();
}

} // namespace Orvak::Pelto::Claim
