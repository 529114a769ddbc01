/*
 * Shows odds as a column of cards, for two panels that differ in their closing link and in one
 * extra topic. Each panel's Build makes its link row and hands it to BuildTopics, which lays out a
 * card per topic and reserves a label for it. BindContents then joins label and topic by their
 * shared index, so the two vectors must stay the same length and in the same order. The controller
 * asks the service for fresh odds when its panel is about to show, and the dirty flag decides
 * whether the column is active.
 */
#include "Pelto/UI/Avatar/AvatarOddsPanels.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"

namespace Orvak::Pelto::Avatar {

using namespace UI::Arcade;
namespace Theme = UI::Theme;

// Turns the dirty flag round: a dirty inventory gives false, and the value becomes true once the
// flag clears.
IReadableData<bool> AvatarOddsPanelController::CanShowOdds() const {
    return Services().AvatarService().AvatarRulesOdds().IsInventoryDirty().Map(std::logical_not<bool>());
}

IObservable<std::string> AvatarOddsPanelController::Text(OddsText text) const {
    // The stream keeps a reference to this object, so the service must outlive whoever subscribes.
    const AvatarRulesOdds& odds = Services().AvatarService().AvatarRulesOdds();
    // False values are dropped before the text is read, so nothing is emitted while the odds are
    // dirty and a bound label is not given a stale text.
    return CanShowOdds().Filter([](bool known) { return known; }).Map([&odds, text] { return (odds.*text)(); });
}

void AvatarOddsPanelController::PanelAboutToShow(bool stillInStack) {
    PanelControllerBase::PanelAboutToShow(stillInStack);
    // Runs whatever stillInStack says, so returning to the panel asks again just as opening it
    // does.
    Services().AvatarService().RefreshAvatarRulesAndOdds();
}

AvatarRulesOddsPanelController::AvatarRulesOddsPanelController(ArcadeFactoryStack& stack)
    : AvatarOddsPanelController(stack, ArcadePanelType::AvatarRulesOdds, "panel_avatar_rules_odds") {
    UseStandardHeader(Tr("avatar_odds.rules_odds_title"));
}

AvatarTermsConditionsPanelController::AvatarTermsConditionsPanelController(ArcadeFactoryStack& stack)
    : AvatarOddsPanelController(stack, ArcadePanelType::AvatarTermsConditions, "panel_avatar_terms_conditions") {
    UseStandardHeader(Tr("avatar_odds.terms_conditions_title"));
}

void AvatarTermsConditionsPanelController::OpenPrivacyPolicy() const {
    SupportUtility::OpenPrivacyPolicy();
}

template <class C>
void AvatarOddsPanel<C>::BuildTopics(std::string name, std::vector<Topic> topics, const Ui::Node& link) {
    // Extra topics go first: the terms panel passes one and gets four cards, while the rules panel
    // passes none and gets three.
    _topics = std::move(topics);
    _topics.push_back({"RobotBody", PeltoSwatch::BrandBlue, "avatar_odds.bodies", &AvatarRulesOdds::BodiesOdds});
    _topics.push_back({"RobotHead", PeltoSwatch::BrandGreen, "avatar_odds.screens", &AvatarRulesOdds::ScreensOdds});
    _topics.push_back({"Palette", PeltoSwatch::BrandPink, "avatar_odds.themes", &AvatarRulesOdds::ThemesOdds});
    // Must have its final size before the loop below hands out addresses of its elements; growing
    // it later could move them and leave the labels' pointers dangling.
    _labels.resize(_topics.size());

    Ui::Nodes rows{Theme::Centered(Tr("avatar_odds.how_it_works"), Theme::Body).Margin({Theme::SmallGap, 4})};
    // The index advances where the label's address is taken, once per topic, which gives card 0
    // the label 0 and so on.
    for (std::size_t index = 0; const Topic& topic : _topics) {
        const Ui::Nodes heading{Theme::IconBadge(topic.icon, topic.color, 36),
            Ui::Label{.text = Tr(topic.titleKey), .style = Theme::Heading}};
        const Ui::Nodes card{Ui::Row{.gap = Theme::Gap, .children = heading},
            Ui::Label{.ref = &_labels[index++], .style = Theme::Muted}};
        rows.push_back(Theme::Card(Ui::Column{.gap = 10, .children = card}));
    }
    rows.push_back(link);

    this->BuildPanel({
        .name = std::move(name),
        .background = TopGlow(PeltoSwatch::BrandPurple),
        .contents = {Ui::Column{.gap = Theme::Gap, .children = rows}.Ref(&_container)},
    });
}

template <class C>
void AvatarOddsPanel<C>::BindContents() {
    // The container also holds the introduction and the link, so these disappear together with the
    // cards while the odds are dirty.
    this->BindActive(_container, this->Controller().CanShowOdds());
    for (std::size_t index = 0; index < _topics.size(); ++index) {
        this->Bind(_labels[index], this->Controller().Text(_topics[index].text));
    }
}

// The template's member bodies live in this source file, so each controller type used with it
// needs an instantiation here to link.
template class AvatarOddsPanel<AvatarRulesOddsPanelController>;
template class AvatarOddsPanel<AvatarTermsConditionsPanelController>;

void AvatarRulesOddsPanel::Build() {
    const Ui::Node terms = Theme::MenuRow({
        .icon = "Document",
        .title = Tr("avatar_odds.terms_conditions_title"),
        .onTap = Call(&AvatarRulesOddsPanelController::OpenAvatarTermsConditions),
    });
    BuildTopics("AvatarRulesOddsPanel", {}, terms);
}

void AvatarTermsConditionsPanel::Build() {
    const Ui::Node privacy = Theme::MenuRow({
        .icon = "Shield",
        .title = Tr("avatar_odds.privacy_policy"),
        .trailing = Theme::Icon("External", Theme::FaintInk, 20),
        .onTap = Call(&AvatarTermsConditionsPanelController::OpenPrivacyPolicy),
    });
    const Topic collection{
        "Star", PeltoSwatch::BrandYellow, "avatar_odds.collection", &AvatarRulesOdds::CollectionOdds};
    BuildTopics("AvatarTermsConditionsPanel", {collection}, privacy);
}

} // namespace Orvak::Pelto::Avatar
