#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto {
class GameBootupConfig;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

class CommunitySectionController final {
public:
    explicit CommunitySectionController(const GameBootupConfig& config) : _config(config) {}

    void OpenDiscord() const;

private:
    const GameBootupConfig& _config;
};

/// The invitation to the game's chat, in a game whose players cannot verify there.
class CommunitySection final : public ControllerView<CommunitySectionController> {
public:
    void Setup(std::shared_ptr<CommunitySectionController> controller) { Rebind(std::move(controller)); }

private:
    void Build() override;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
