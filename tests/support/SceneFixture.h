#pragma once

#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Ui.h"
#include "support/RunFixture.h"

namespace Orvak::Testing {

/// An engine with an empty scene, on a 400 x 800 screen where a canvas unit is a pixel.
class SceneFixture : public RunFixture {
protected:
    using Kind = Engine::WindowEvent::Kind;

    void Step(int frames = 1) {
        while (frames-- > 0) _application.Step(1.0f / 60);
    }

    /// Builds `node` on a new canvas and lays it out.
    Engine::Object& Show(const Ui::Node& node, int sortOrder = 0) {
        Engine::Object& object = Ui::Append(Ui::Canvas::Create("Canvas", sortOrder).Owner(), node);
        Step();
        return object;
    }

    void Send(Engine::WindowEvent event) {
        _application.Send(std::move(event));
        Step();
    }

    void Tap(Vec2 point) {
        Send({Kind::PointerDown, point});
        Send({Kind::PointerUp, point});
    }

    static Rect RectOf(std::string_view name) { return Engine::Scene::Current().Find(name)->Element()->ScreenRect(); }

private:
    Engine::Application _application{{.size = {400, 800}, .dpi = 160}};
};

} // namespace Orvak::Testing

namespace Orvak {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

} // namespace Orvak
