/*
 * Shows a card that invites the player to generate an avatar or spin for a new one, and opens the
 * slot machine panel on a tap. Most of what is shown follows from one value, whether the avatar is
 * null, which the controller maps to visibility, title and button text. Build lays out the nodes
 * and fills the refs, and Setup then binds those refs to the controller's data, so the refs must
 * exist before Setup binds them.
 */
#include "Pelto/UI/Arcade/Sections/AvatarGeneratorSection.h"

#include "Base/Text.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

IReadableData<bool> AvatarGeneratorSectionController::AvatarIsNull() const {
    return _stack.Services().AvatarService().AvatarIsNull();
}

IReadableData<bool> AvatarGeneratorSectionController::EnableAvatarGenerator() const {
    // The flag is copied into the lambda, so the mapped data doesn't reach back into the
    // controller. Only a null avatar with alwaysShow false gives false.
    return AvatarIsNull().Map([alwaysShow = _alwaysShow](bool isNull) { return alwaysShow || !isNull; });
}

IReadableData<std::string> AvatarGeneratorSectionController::SectionTitle() const {
    return AvatarIsNull().Map(
        [title = _sectionTitle](bool isNull) { return isNull ? Tr("avatar_generator.avatar_null_title") : title; });
}

IReadableData<std::string> AvatarGeneratorSectionController::SpinButtonText() const {
    // A null avatar comes first, whatever the bank holds. Otherwise 3 spins give the plural text
    // with the amount, 1 gives the single text, and 0 gives the spin-now text.
    const auto text = [](const Esports::EsportsBankData& bank, bool avatarIsNull) {
        if (avatarIsNull) return Tr("avatar_generator.generate");
        if (bank.AvatarSpins > 1)
            return Tr("avatar_generator.free_spins", {{"amount", Text::Thousands(bank.AvatarSpins)}});
        return Tr(bank.AvatarSpins == 1 ? "avatar_generator.free_spin_single" : "avatar_generator.spin_now");
    };
    // Combines both sources, so the label depends on the spin count as well as the avatar.
    return MappedReadableData(text, _stack.Services().EsportsService().EsportsBank(), AvatarIsNull());
}

void AvatarGeneratorSectionController::SpinButtonTapped() const {
    // The state is read at the tap, so the panel is told about the avatar as it is then.
    _stack.OpenAvatarSlotMachinePanel(AvatarIsNull().Value());
}

void AvatarGeneratorSection::Build() {
    const Ui::Nodes rows{
        Ui::Label{.ref = &_sectionTitle, .style = Theme::Heading},
        Ui::Label{.ref = &_sectionSubtitle, .text = Tr("avatar_generator.avatar_null_subtitle"), .style = Theme::Muted},
        Card(),
    };
    // The inner column carries the ref, so hiding the contents leaves the section's own object
    // active.
    Ui::Build(*this, Ui::Column{.children = {Ui::Column{.gap = 10, .children = rows}.Ref(&_contents)}});
}

Ui::Node AvatarGeneratorSection::Card() {
    const Ui::Node button = Theme::Button({
        .label = &_spinButtonLabel,
        .kind = Theme::ButtonKind::Premium,
        .small = true,
        .onTap = Call(&AvatarGeneratorSectionController::SpinButtonTapped),
    });
    const Ui::Nodes pitch{
        Ui::Label{.text = Tr("avatar_generator.card_title"), .style = Theme::Heading.WithSize(20)},
        Ui::Label{.text = Tr("avatar_generator.card_description"),
            .style = Theme::Muted.WithColor(PeltoSwatch::IndigoLight30)},
        button.MinWidth(120).Margin({0, 8, 0, 0}).Named("GeneratorButton"),
    };
    const Ui::Nodes halves{
        Ui::Column{.gap = 2, .align = Ui::Align::Start, .children = pitch}.Grow(),
        Ui::Image{.sprite = "Images/Avatar/SlotMachine/machine"}.Height(112),
    };
    return Theme::Card(
        Ui::Row{.gap = Theme::SmallGap, .children = halves}, PeltoSwatch::IndigoDark20, PeltoSwatch::PurpleDark70);
}

void AvatarGeneratorSection::Setup(std::shared_ptr<AvatarGeneratorSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindActive(_contents, Controller().EnableAvatarGenerator());
    Bind(_sectionTitle, Controller().SectionTitle());
    // The subtitle's text is fixed in Build; only its visibility changes, and it shows just while
    // the avatar is null.
    BindActive(_sectionSubtitle, Controller().AvatarIsNull());
    Bind(_spinButtonLabel, Controller().SpinButtonText());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
