/*
 * Declares the views of the referral screen: a panel and four sections, each typed on its own
 * controller. A section receives that controller through its public Setup, while Build stays
 * private, as in the panel. The two sections of numbered rules keep a list of cells, because their
 * controllers publish the rules as one vector; the other two hold a separate reference for each
 * text.
 */
#pragma once

#include "Pelto/UI/Arcade/Components/NumberedRuleCell.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Referral/ReferralPanelController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class ReferralDataSection final : public ControllerView<ReferralDataSectionController> {
public:
    void Setup(std::shared_ptr<ReferralDataSectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _titleLabel;
    Ui::LabelRef _subtitleLabel;
    Ui::ObjectRef _ticketsContainer;
    Ui::LabelRef _ticketsCountLabel;
    Ui::ObjectRef _bonusContainer;
    // The controller's text already ends in the percent sign, so nothing should be added to it
    // here.
    Ui::LabelRef _bonusPercentLabel;
    Ui::ObjectRef _friendsContainer;
    Ui::LabelRef _friendsCountLabel;
    Ui::ObjectRef _orangePilledContainer;
    Ui::LabelRef _orangePilledCountLabel;
    Ui::ObjectRef _satsEarnedContainer;
    Ui::LabelRef _satsEarnedLabel;
    // The controller's text arrives with its quotation marks in place.
    Ui::LabelRef _quoteLabel;
    Ui::LabelRef _quoteAuthor;
};

class ReferralHowItWorksSection final : public ControllerView<ReferralHowItWorksSectionController> {
public:
    void Setup(std::shared_ptr<ReferralHowItWorksSectionController> controller);

private:
    void Build() override;

    // The controller sends its three steps together, as a whole new list, when the reward settings
    // change.
    CellList<NumberedRuleCell> _howItWorksCellCache;
};

class ReferralOrangePillSection final : public ControllerView<ReferralOrangePillSectionController> {
public:
    void Setup(std::shared_ptr<ReferralOrangePillSectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _orangePillOneLabel;
    Ui::LabelRef _orangePillTwoLabel;
    Ui::LabelRef _orangePillThreeLabel;
};

class ReferralRulesSection final : public ControllerView<ReferralRulesSectionController> {
public:
    void Setup(std::shared_ptr<ReferralRulesSectionController> controller);

private:
    void Build() override;

    // As above, but with five rules.
    CellList<NumberedRuleCell> _rulesCellCache;
};

class ReferralPanel final : public Panel<ReferralPanelController> {
private:
    void Build() override;
    void BindContents() override;
    void Share();

    Ui::ObjectRef _footer;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
