/*
 * Builds the Discord card and feeds it from the player's verification data. The four texts and
 * images are all mapped from HasDiscordId(), so they change state by the same test, and the tap
 * handler asks that test again. Build() places empty labels and an image, and Setup() binds the
 * controller's values to them.
 */
#include "Pelto/UI/Arcade/Sections/DiscordVerifySection.h"

#include "Base/Text.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

IReadableData<bool> DiscordVerifySectionController::HasDiscordId() const {
    return _stack.Services().CloudProfile().DiscordVerification().Map(
        [](const Profile::DiscordVerificationData& verification) {
            // A missing id and an empty id both count as unverified.
            return !verification.DiscordId().value_or("").empty();
        });
}

IObservable<std::string> DiscordVerifySectionController::Title() const {
    return HasDiscordId().Map([](bool verified) {
        return Tr(verified ? "discord_card.discord_title_verified" : "discord_card.discord_title");
    });
}

IObservable<std::string> DiscordVerifySectionController::Subtitle() const {
    // Read once, when Subtitle() is called, and captured by value: later changes of verification
    // reuse this number. The verified text does not mention it.
    const int tickets = _stack.Core().GameBootupConfig().TicketsForVerifyOnDiscord();
    return HasDiscordId().Map([tickets](bool verified) {
        if (verified) return Tr("discord_card.discord_subtitle_verified");
        return Tr("discord_card.discord_subtitle", {{"tickets", Text::Thousands(tickets)}});
    });
}

IObservable<std::string> DiscordVerifySectionController::ButtonText() const {
    return HasDiscordId().Map([](bool verified) {
        return Tr(verified ? "discord_card.discord_button_verified" : "discord_card.discord_button");
    });
}

IObservable<Engine::Sprite> DiscordVerifySectionController::Badge() const {
    return HasDiscordId().Map([](bool verified) { return Theme::IconSprite(verified ? "Check" : "Chat"); });
}

void DiscordVerifySectionController::ButtonTapped() const {
    // Value() takes the current state without subscribing. A verified player goes to the
    // configured game URL, anyone else to the panel that starts verification.
    if (HasDiscordId().Value()) {
        SupportUtility::OpenDiscord(_stack.Core().GameBootupConfig().DiscordGameUrl());
    } else {
        _stack.OpenDiscordVerifyPanel();
    }
}

void DiscordVerifySection::Build() {
    const Ui::Node button = Theme::Button({
        .label = &_discordButtonLabel,
        .small = true,
        .onTap = Call(&DiscordVerifySectionController::ButtonTapped),
    });
    // Title and subtitle get a ref but no text here, because both depend on the verification and
    // are bound in Setup().
    const Ui::Nodes pitch{
        Ui::Label{.ref = &_discordTitleLabel, .style = Theme::Heading.WithSize(20)},
        Ui::Label{.ref = &_discordSubtitleLabel, .style = Theme::Muted.WithColor(PeltoSwatch::IndigoLight30)},
        button.MinWidth(120).Margin({0, 8, 0, 0}).Named("DiscordButton"),
    };
    const Ui::Node badge = Ui::Box{.padding = 20, .children = {Ui::Image{.ref = &_badgeImage}.Size(48)}}.Background(
        {.color = PeltoSwatch::BrandIndigo.WithAlpha(0.35F), .radius = Theme::Round});
    const Ui::Nodes halves{
        Ui::Column{.gap = 2, .align = Ui::Align::Start, .children = pitch}.Grow(),
        badge,
    };
    const Ui::Node card = Theme::Card(
        Ui::Row{.gap = Theme::SmallGap, .children = halves}, PeltoSwatch::IndigoDark20, PeltoSwatch::BlueDark70);
    Ui::Build(*this, card.Named("DiscordCard"));
}

void DiscordVerifySection::Setup(std::shared_ptr<DiscordVerifySectionController> controller) {
    // The parameter has been moved from after this line, so the bindings go through Controller().
    // When Rebind() returns false, no binding is added.
    if (!Rebind(std::move(controller))) return;
    Bind(_discordTitleLabel, Controller().Title());
    Bind(_discordSubtitleLabel, Controller().Subtitle());
    Bind(_discordButtonLabel, Controller().ButtonText());
    Bind(_badgeImage, Controller().Badge());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
