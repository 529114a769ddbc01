#pragma once

#include "Pelto/UI/Loading/LoadingHeaderController.h"

namespace Orvak::Pelto::UI {

/// Stops a build that is too old to run. The only way on is through the store.
class ForceUpdateController final {
public:
    explicit ForceUpdateController(const PeltoConfig& config) : _config(config), _header(config) {}

    [[nodiscard]] const UI::LoadingHeaderController& LoadingHeaderController() const { return _header; }
    [[nodiscard]] const std::string& GameName() const { return _config.gameName; }

    void OnOpenStoreClick() const;

private:
    const PeltoConfig& _config;
    UI::LoadingHeaderController _header;
};

} // namespace Orvak::Pelto::UI
