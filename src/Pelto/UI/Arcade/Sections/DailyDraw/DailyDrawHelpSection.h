/*
 * Declares the help section of the daily draw and a controller that answers its questions from the
 * boot config alone.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto {
class GameBootupConfig;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

class DailyDrawHelpSectionController final {
public:
    explicit DailyDrawHelpSectionController(const GameBootupConfig& config) : _config(config) {}

    [[nodiscard]] bool HasJackpots() const;
    void OpenDiscord() const;

private:
    // Kept by reference, so the config must outlive the controller.
    const GameBootupConfig& _config;
};

/// Where to ask for help, and the draw's legal text.
class DailyDrawHelpSection final : public ControllerView<DailyDrawHelpSectionController> {
public:
    void Setup(std::shared_ptr<DailyDrawHelpSectionController> controller);

private:
    void Build() override;

    // Filled by Build and switched on or off in Setup.
    Ui::ObjectRef _helpContainer;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
