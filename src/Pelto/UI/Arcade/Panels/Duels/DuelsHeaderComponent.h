/*
 * Declares the duels header: a controller that holds the title and the way to the store, and a
 * component that lays them out and binds them.
 */
#pragma once

#include "Pelto/UI/Arcade/Headers/Header.h"

namespace Orvak::Pelto::UI::Arcade {

class ArcadeFactoryStack;

/// A back button, a title, and the player's bolts, which lead to the store.
class DuelsHeaderComponentController final : public HeaderComponentControllerBase {
public:
    DuelsHeaderComponentController(ArcadeFactoryStack& stack, ContentsFaderController fader, std::string title)
        : HeaderComponentControllerBase(std::move(fader)), _stack(stack), _title(std::move(title)) {}

    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] IReadableData<std::string> BoltsText() const;
    void BoltsPillTapped() const;

private:
    // Held by reference, so the stack has to outlive this controller.
    ArcadeFactoryStack& _stack;
    std::string _title;
};

class DuelsHeaderComponent final : public HeaderComponent<DuelsHeaderComponentController> {
private:
    void Build() override;
    void BindContents() override;

    // Both labels are given to the layout by address in Build and used from BindContents on.
    Ui::LabelRef _title;
    Ui::LabelRef _boltsText;
};

} // namespace Orvak::Pelto::UI::Arcade
