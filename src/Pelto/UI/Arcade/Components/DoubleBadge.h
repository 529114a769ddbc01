#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class DoubleBadgeFader;

/// A pill that says two things in turn. Its cycle stands still while it is hidden.
class DoubleBadge final : public View {
public:
    /// `offset` delays the cycle by that many seconds, so that neighbours do not change together.
    void Setup(std::string text, std::string altText, float offset = 0);

private:
    void Build() override;

    Ui::LabelRef _badgeTextLabel;
    Ui::LabelRef _altTextLabel;
    Engine::Handle<DoubleBadgeFader> _badgeFader;
};

} // namespace Orvak::Pelto::UI::Arcade
