#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Tessarin/Screens/BaseScreen.h"

namespace Orvak::Velmora {

class ObjectHolder;

enum class TutorialPhase { Hello, Tickets, CashOut };

/// The first scene after the start-up: three pages of welcome, shown until the player has once read them to the end.
class TutorialScreen final : public Tessarin::BaseScreen {
public:
    static constexpr const char* SceneName = "TutorialScreen";

    static void BuildScene();

    void OnContinueClick();

private:
    void Build() override;
    [[nodiscard]] Ui::Node SpeechBubble();
    void SetupForCurrentPhase();

    Engine::Handle<ObjectHolder> _objectHolder;
    Ui::LabelRef _descriptionText;
    Ui::LabelRef _continueButtonText;
    TutorialPhase _phase = TutorialPhase::Hello;
};

} // namespace Orvak::Velmora
