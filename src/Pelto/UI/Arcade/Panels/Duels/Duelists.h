#pragma once

#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class DuelistsController;

/// The two sides of a duel, face to face.
class Duelists final : public View {
public:
    void Setup(const DuelistsController& controller);

private:
    /// A robot, or the silhouette while there is none, above a name.
    struct Side {
        [[nodiscard]] Ui::Node Describe();

        Avatar::AvatarRendererRef avatar;
        Ui::LabelRef name;
    };

    void Build() override;

    Side _player;
    Side _opponent;
};

} // namespace Orvak::Pelto::UI::Arcade
