#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI {

class OverlayController;

/// The SDK's own canvas above the game. The first one stays for the whole run; a later one destroys itself.
class OverlayCanvas final : public View {
public:
    static constexpr int SortingOrder = 1000;

    static void Create();

    /// Null before the first one is created.
    static OverlayCanvas* Instance();

private:
    void Build() override;
    void Update() override;
    void BuildLayers();

    /// A view as large as the screen, above the layers so far.
    template <class Layer>
    Engine::Handle<Layer> AddLayer(std::string name);

    OverlayController* _controller = nullptr;
};

} // namespace Orvak::Pelto::UI
