#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::Avatar {

class AvatarRulesOdds;

/// Discloses the slot machine's odds, which it asks for whenever it is shown.
class AvatarOddsPanelController : public UI::Arcade::PanelControllerBase {
public:
    using OddsText = std::string (AvatarRulesOdds::*)() const;

    [[nodiscard]] IReadableData<bool> CanShowOdds() const;
    /// One of the texts, whenever the odds are known.
    [[nodiscard]] IObservable<std::string> Text(OddsText text) const;

protected:
    using PanelControllerBase::PanelControllerBase;

private:
    void PanelAboutToShow(bool stillInStack) final;
};

class AvatarRulesOddsPanelController final : public AvatarOddsPanelController {
public:
    explicit AvatarRulesOddsPanelController(UI::Arcade::ArcadeFactoryStack& stack);

    void OpenAvatarTermsConditions() const { Stack().OpenAvatarTermsConditionsPanel(); }
};

class AvatarTermsConditionsPanelController final : public AvatarOddsPanelController {
public:
    explicit AvatarTermsConditionsPanelController(UI::Arcade::ArcadeFactoryStack& stack);

    void OpenPrivacyPolicy() const;
};

/// Cards of odds between an introduction and a link.
template <class C>
class AvatarOddsPanel : public UI::Arcade::Panel<C> {
protected:
    struct Topic {
        std::string_view icon;
        Color color;
        std::string_view titleKey;
        AvatarOddsPanelController::OddsText text;
    };

    /// `topics` come before those of the bodies, the screens and the themes.
    void BuildTopics(std::string name, std::vector<Topic> topics, const Ui::Node& link);

private:
    void BindContents() final;

    std::vector<Topic> _topics;
    std::vector<Ui::LabelRef> _labels;
    Ui::ObjectRef _container;
};

class AvatarRulesOddsPanel final : public AvatarOddsPanel<AvatarRulesOddsPanelController> {
    void Build() override;
};

class AvatarTermsConditionsPanel final : public AvatarOddsPanel<AvatarTermsConditionsPanelController> {
    void Build() override;
};

} // namespace Orvak::Pelto::Avatar
