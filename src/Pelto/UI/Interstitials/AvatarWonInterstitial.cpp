/*
 * Presents newly won avatar parts as a scrolling grid with a collect button. The controller turns
 * the three lists into one ordered list of tile controllers and picks the wording. The popup's
 * `Build` creates empty labels and an empty container, which `Setup` then fills from the
 * controller, row by row.
 */
#include "Pelto/UI/Interstitials/AvatarWonInterstitial.h"

#include "Base/Text.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {
namespace {

constexpr std::size_t TilesPerRow = 3;
constexpr float TileSize = 96;

template <class Item>
void AddBestFirst(InterstitialAvatarWonController::WonItems& won, std::vector<Item> items) {
    // Pairs compare by rarity first and by creation time on a tie. With `std::greater` the higher
    // value leads in both, and the stable sort keeps equal items in their given order.
    const auto rank = [](const Item& item) { return std::pair(item.RarityValue(), item.createdAt); };
    std::ranges::stable_sort(items, std::greater(), rank);
    for (const Item& item : items) won.push_back(std::make_shared<Avatar::WonItemController>(item));
}

} // namespace

InterstitialAvatarWonController::InterstitialAvatarWonController(InterstitialService& service,
    std::vector<Avatar::BodyMetadata> newBodies, std::vector<Avatar::ScreenMetadata> newScreens,
    std::vector<Avatar::ColorPaletteMetadata> newColorPalettes, bool firstTimeWin)
    : DialogControllerBase(service), _firstTimeWin(firstTimeWin) {
    // The order of these calls is the order on screen: each list is sorted by itself, so a common
    // body still comes before a rare palette.
    AddBestFirst(_wonItemControllers, std::move(newBodies));
    AddBestFirst(_wonItemControllers, std::move(newScreens));
    AddBestFirst(_wonItemControllers, std::move(newColorPalettes));
}

std::string InterstitialAvatarWonController::WinningDescription() const {
    // A first win has its own text whatever the number of items, so this test has to come before
    // the count.
    if (_firstTimeWin) return Tr("interstitial.avatar_win.first_win_title");
    if (_wonItemControllers.size() < 2) return Tr("interstitial.avatar_won.won_single");
    return Tr("interstitial.avatar_won.won_multiple", {{"amount", Text::Thousands(std::ssize(_wonItemControllers))}});
}

std::string InterstitialAvatarWonController::ButtonLabel() const {
    return Tr(_firstTimeWin ? "interstitial.avatar_win.first_collect" : "interstitial.avatar_won.collect");
}

void InterstitialAvatarWonPopup::Build() {
    const Ui::Node glow = Ui::Image{.sprite = "Images/Interstitials/Glow", .tint = Theme::Tickets}.Size(600);
    const Ui::Node items = Ui::Column{.gap = Theme::Gap}.Ref(&_itemContainer);
    const Ui::Node collect = Theme::Button({
        .label = &_buttonLabel,
        .onTap = Call(&InterstitialAvatarWonController::CollectButtonTapped),
    });
    const Ui::Column column{
        .gap = 36,
        .children =
            {
                glow.Anchor(Ui::At::Center),
                Theme::Centered({}, Theme::Title.WithSize(28), &_winningDescription),
                Ui::Scroll{.children = {items}}.MaxHeight(TileSize * 3.5f + Theme::Gap * 3),
                collect,
            },
    };
    // Three tiles have two gaps between them, so the width is 288 plus two gaps.
    const float width = TileSize * TilesPerRow + Theme::Gap * (TilesPerRow - 1);
    BuildInterstitial("AvatarWonInterstitial", column.Width(width).Anchor(Ui::At::Center).Ref(&_dialog));
}

void InterstitialAvatarWonPopup::Setup(std::shared_ptr<InterstitialAvatarWonController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindInterstitial(Controller());
    BindOpacity(_dialog, Controller().ContentsFade());
    // The label references are filled by `Build`, so it must have run before this point.
    _winningDescription->SetText(Controller().WinningDescription());
    _buttonLabel->SetText(Controller().ButtonLabel());
    ShowItems(Controller().WonItemControllers());
}

void InterstitialAvatarWonPopup::ShowItems(const InterstitialAvatarWonController::WonItems& items) {
    Engine::Object* row = nullptr;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Index 0 always opens a row, so `row` is set before its first use. Seven items give rows
        // of 3, 3 and 1, the last one centred.
        if (index % TilesPerRow == 0) {
            row = &Ui::Append(*_itemContainer, Ui::Row{.gap = Theme::Gap, .justify = Ui::Justify::Center});
        }
        Engine::Handle<Avatar::WonItem> tile;
        // Appending creates the tile and fills the handle, so it has to come before `tile->Setup`.
        Ui::Append(*row, Ui::Embed(&tile).Width(TileSize));
        tile->Setup(items[index]);
    }
}

} // namespace Orvak::Pelto::UI::Interstitials
