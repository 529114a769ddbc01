#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Pelto {

/// Gives the label on its object the text of a key of the SDK's table, once.
class PeltoTextTranslator final : public Engine::Component {
public:
    explicit PeltoTextTranslator(std::string key) : _key(std::move(key)) {}

private:
    void OnCreated() override;

    std::string _key;
};

} // namespace Orvak::Pelto
