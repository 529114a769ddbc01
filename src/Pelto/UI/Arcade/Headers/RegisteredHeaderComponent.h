/*
 * Declares the view of the top bar, used both as the home panel's live bar and as the fading
 * balances of other panels. Setup is enough for the latter. SetupForHome calls it and adds the
 * colour change, so callers use one or the other.
 */
#pragma once

#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponentController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class NavigationIcon;

class RegisteredHeaderComponent final : public ControllerView<RegisteredHeaderComponentController> {
public:
    void Setup(std::shared_ptr<RegisteredHeaderComponentController> controller);
    void SetupForHome(const std::shared_ptr<HomeRegisteredHeaderComponentController>& controller);

private:
    // What binding and colouring need of one pill after Build has run.
    struct Pill {
        Color brandColor;
        Ui::ObjectRef root;
        Ui::ElementRef background;
        Ui::ImageRef icon;
        Ui::LabelRef label;
    };

    void Build() override;
    static Ui::Node BuildPill(Pill& pill, const std::string& name, Color brandColor, std::function<void()> onTap);
    void SetColorProgress(float progress);

    Engine::Handle<NavigationIcon> _navigationIcon;
    Ui::ObjectRef _prizeNotification;
    Pill _cubes;
    Pill _tickets;
    Pill _sats;
};

} // namespace Orvak::Pelto::UI::Arcade
