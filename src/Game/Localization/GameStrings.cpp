/*
 * Looks up the game's texts by key in one shared table and can put a text on a label.
 */
#include "Game/Localization/GameStrings.h"

#include "Base/Runtime.h"
#include "Engine/Ui/Widgets/LabelWidget.h"

namespace Orvak::Velmora {
namespace {

struct MainTable {
    Pelto::BundledStrings strings{"Game", "main"};
};

} // namespace

const Pelto::BundledStrings& GameStrings::Main() {
    return Runtime::Current().Singleton<MainTable>().strings;
}

std::string GameText(std::string_view key, std::initializer_list<Pelto::Placeholder> placeholders) {
    return GameStrings::Main().ForKey(key, placeholders);
}

// The text is set once, on creation, so the label must already be on the object; without one
// nothing happens.
void GameTextTranslator::OnCreated() {
    if (auto* label = Owner().Get<Ui::LabelWidget>()) label->SetText(GameText(_key));
}

} // namespace Orvak::Velmora
