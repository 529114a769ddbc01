#pragma once

#include "Engine/Scene/Component.h"
#include "Pelto/Localization/BundledStrings.h"

namespace Orvak::Velmora {

namespace GameStrings {

/// The game's own table, one per run.
const Pelto::BundledStrings& Main();

} // namespace GameStrings

/// Short for `GameStrings::Main().ForKey`.
std::string GameText(std::string_view key, std::initializer_list<Pelto::Placeholder> placeholders = {});

/// Gives the label on its object the text of a key.
class GameTextTranslator final : public Engine::Component {
public:
    explicit GameTextTranslator(std::string key) : _key(std::move(key)) {}

private:
    void OnCreated() override;

    std::string _key;
};

/// Every label can show markup, so one translator serves both kinds of text.
using GameRichTextTranslator = GameTextTranslator;

} // namespace Orvak::Velmora

namespace Orvak::Tessarin {
using Velmora::GameText;
}
