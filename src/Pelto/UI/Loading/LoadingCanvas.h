#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Loading/LoadingController.h"

namespace Orvak::Pelto::UI {

/// The loading scene's view. Creating it begins the start-up; it then shows the one panel that its controller names.
class LoadingCanvas final : public View {
public:
    static constexpr const char* SceneName = "OrvakLoadingScene";

    /// Makes the scene known to the engine. It also holds what the SDK keeps for the rest of the run.
    static void RegisterScene();

private:
    void Build() override;
    void Update() override;

    template <class Panel>
    Panel& AddPanel(LoadingController::PanelType type, std::string name);

    std::shared_ptr<LoadingController> _controller;
    Ui::ObjectRef _safeArea;
    std::map<LoadingController::PanelType, Ui::ObjectRef> _panels;
};

} // namespace Orvak::Pelto::UI
