#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Pelto::UI {

class LoadingHeaderController;

/// The game's logo, in the middle of whatever room the node is given.
Ui::Node TitleLogo(Ui::ImageRef* ref);

/// The top of a panel: the game's logo, and its icon as a seal on the edge of the panel's card.
class LoadingHeader final {
public:
    /// The whole panel: this header, and under it a card with `content`.
    [[nodiscard]] Ui::Node Above(const Ui::Nodes& content);
    void Setup(const LoadingHeaderController& controller);

private:
    Ui::ImageRef _logo;
    Ui::ImageRef _icon;
};

} // namespace Orvak::Pelto::UI
