/*
 * Defines the five tabs of the profile by the sections they hold and the hashes they watch. Each
 * constructor adds its sections in display order, and four of them first announce a hash category.
 * The shared base class turns those hashes into the tab's indicator and reports a category as
 * viewed. This depends on the active flag, which SetActive keeps.
 */
#include "Pelto/UI/Avatar/Profile/AvatarPageControllers.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Sections/AvatarGeneratorSection.h"
#include "Pelto/UI/Avatar/Profile/AvatarAccountDataSection.h"
#include "Pelto/UI/Avatar/Profile/OwnedItemsSectionController.h"
#include "Pelto/UI/Avatar/Profile/ShopSectionControllers.h"

namespace Orvak::Pelto::Avatar {
namespace {

using HashType = AvatarHashData::HashType;
using UI::Arcade::ArcadeFactoryStack;

AvatarService& Avatars(ArcadeFactoryStack& stack) {
    return stack.Services().AvatarService();
}

// Builds a new controller on each call, so pages do not share one. The pages that use it add it
// last, below their own items.
std::shared_ptr<AvatarSectionController> Generator(ArcadeFactoryStack& stack) {
    return std::make_shared<UI::Arcade::Sections::AvatarGeneratorSectionController>(
        stack, Tr("avatar_generator.profile_title"), true);
}

} // namespace

IObservable<bool> AvatarPageController::ShowTab() const {
    // A Daily page, for example, follows AvatarIsSet, while an Account page gets a plain true that
    // does not depend on it.
    const bool needsAvatar = _type != PageType::Bodies && _type != PageType::Account;
    return needsAvatar ? _avatarService.AvatarIsSet() : Observable::Just(true);
}

IObservable<bool> AvatarPageController::ShowIndicator() {
    // Marking as viewed is a side effect of the mapping, so it happens when hashes come through
    // the stream. The active flag is read at that moment, not when the stream is built: differing
    // hashes give true on an inactive page and false on an active one. The lambda holds this, so
    // the page must outlive the subscription.
    return _hashes.Map([this](const AvatarHashData::HashData& hashes) {
        if (_isActive) _avatarService.AvatarHashData().SetHashTypeViewed(_hashType);
        return !_isActive && !hashes.HashesMatch();
    });
}

void AvatarPageController::SetActive(bool isActive) {
    _isActive = isActive;
    // The flag is not tested here, so the category is marked on leaving the page as well as on
    // entering it.
    _avatarService.AvatarHashData().SetHashTypeViewed(_hashType);
}

// Call it before ShowIndicator, which builds its stream from the hashes stored at that time. The
// type is kept as a view, so its characters must outlive the page; the constructors pass HashType
// constants.
void AvatarPageController::Announce(std::string_view hashType, const IObservable<AvatarHashData::HashData>& hashes) {
    _hashType = hashType;
    _hashes = hashes;
}

AvatarBodiesPageController::AvatarBodiesPageController(ArcadeFactoryStack& stack)
    : AvatarPageController(Avatars(stack), PageType::Bodies, "page_avatar_bodies") {
    Announce(HashType::Body, Avatars(stack).AvatarHashData().BodyHashes());
    Add(std::make_shared<AvatarBodiesDataSectionController>(Avatars(stack)));
    Add(Generator(stack));
}

AvatarScreensPageController::AvatarScreensPageController(ArcadeFactoryStack& stack)
    : AvatarPageController(Avatars(stack), PageType::Screens, "page_avatar_screens") {
    Announce(HashType::Screen, Avatars(stack).AvatarHashData().ScreenHashes());
    Add(std::make_shared<AvatarScreensDataSectionController>(Avatars(stack)));
    // Sits between the player's own items and the generator, as on the themes page.
    Add(std::make_shared<AvatarPremiumScreensSectionController>(stack));
    Add(Generator(stack));
}

AvatarThemesPageController::AvatarThemesPageController(ArcadeFactoryStack& stack)
    : AvatarPageController(Avatars(stack), PageType::Themes, "page_avatar_themes") {
    Announce(HashType::ColorPalette, Avatars(stack).AvatarHashData().ColorPaletteHashes());
    Add(std::make_shared<AvatarThemesDataSectionController>(Avatars(stack)));
    Add(std::make_shared<AvatarPremiumThemesSectionController>(stack));
    Add(Generator(stack));
}

AvatarDailyPageController::AvatarDailyPageController(ArcadeFactoryStack& stack)
    : AvatarPageController(Avatars(stack), PageType::Daily, "page_avatar_daily") {
    Announce(HashType::DailyOffer, Avatars(stack).AvatarHashData().DailyOfferHashes());
    Add(std::make_shared<AvatarDailyDataSectionController>(stack));
    Add(Generator(stack));
}

AvatarAccountPageController::AvatarAccountPageController(ArcadeFactoryStack& stack)
    : AvatarPageController(Avatars(stack), PageType::Account, "page_avatar_account") {
    // No category is announced, so the hashes stay the single default value from the member's
    // initialiser.
    Add(std::make_shared<AvatarAccountDataSectionController>(stack));
}

} // namespace Orvak::Pelto::Avatar
