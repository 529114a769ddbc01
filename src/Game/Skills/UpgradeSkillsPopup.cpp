/*
 * Takes a skill upgrade from the menu button's arrow to the purchase. The popup lays out a
 * SkillItem for each visible skill, and a row's buy button calls back into UpgradeSkill, which
 * checks tier and price against the save, writes the new tier and coins, and refreshes the rows.
 * The menu button listens to the save's events and works out its arrow from the seen upgrades kept
 * in SkillsControl.
 */
#include "Game/Skills/UpgradeSkillsPopup.h"

#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Lives/CheckForFreeLives.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/Balances.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Skills/SkillItem.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Pelto/Core/OLog.h"

namespace Orvak::Velmora {

Ui::Node UpgradeSkillsPopup::Layout() {
    Ui::Column rows{.gap = 6};
    // A skill with a config but no place in VisibleSkills, such as ExtraBubbles, gets no row.
    for (const std::string_view type : SkillType::VisibleSkills) {
        if (const SkillConfig* config = SkillsControl::Instance().GetConfig(type))
            rows.children.push_back(Ui::Embed<SkillItem>(nullptr, config, this).Named(std::string(type)));
    }
    return Theme::Dialog({
        .title = GameText("skills.title"),
        .onClose = Call(&Popup::Close),
        .width = 336,
        .padding = 21,
        .gap = 6,
        .children = {CoinBalance(), rows},
    });
}

void UpgradeSkillsPopup::Start() {
    Popup::Start();
    AnalyticsManager::LogViewSkills();
}

void UpgradeSkillsPopup::UpgradeSkill(SkillItem& item) {
    GameDataControl& save = GameDataControl::Instance();
    const SkillConfig& config = item.Config();
    const int tier = save.SkillTier(config.Type()) + 1;
    if (tier > config.NumTiers()) return Pelto::OLog::Error(fmt::format("Invalid skill state: {}", config.Type()));
    const int price = config.CostForTier(tier);
    // Coins equal to the price are enough. Otherwise this popup is closed and nothing has been
    // bought, so the method must end here.
    if (price > save.NumCoins()) return ShopPopup::DetourFrom(*this);

    item.PlayCoinParticles();
    Tessarin::SoundPlayer::PlaySoundFx("CoinsPopButton");
    save.SetSkillTier(config.Type(), tier);
    save.SetNumCoins(save.NumCoins() - price);
    // The mark stood for the tier just bought; without it, the next tier can count as new.
    SkillsControl::Instance().ResetShownUpgrade(config.Type());
    if (auto* lives = CheckForFreeLives::Current(); lives && config.Type() == SkillType::LivesLimit)
        lives->SetMaxLives();
    // The other rows too, as the coins that are left may no longer cover their prices.
    for (SkillItem* row : Owner().FindAllInChildren<SkillItem>()) row->Refresh();
    AnalyticsManager::LogSkillsPurchase(price, config.Type(), tier);
}

void SkillsButton::OnCreated() {
    // Comes before ShowArrow, so a new button also points out upgrades seen earlier.
    SkillsControl::Instance().ResetShownUpgrades();
    Ui::Build(
        *this, Theme::MenuButton("Purple", "Icons/Skills", GameText("skills.title"), [this] { OpenSkillsPanel(); })
                   .Plus(UpgradeArrow().Anchor(Ui::At::TopRight, {6, 6}).Ref(&_arrow).Hidden())
                   .Named("SkillsButton"));
    GameDataControl& save = GameDataControl::Instance();
    _coinsChanged = save.OnCoinsChanged.Connect([this] { ShowArrow(); });
    _skillsUpdated = save.OnSkillsUpdated.Connect([this](const std::string&) { ShowArrow(); });
    ShowArrow();
}

void SkillsButton::ShowArrow() {
    // The arrow stays hidden when the reading yields no value.
    _arrow->SetActive(_reading([] { return SkillsControl::Instance().NewUpgradeAvailable(); }).value_or(false));
}

// Runs on pausing and on resuming alike, and brings the arrow back for upgrades still affordable.
void SkillsButton::OnApplicationPause(bool) {
    SkillsControl::Instance().ResetShownUpgrades();
    ShowArrow();
}

void SkillsButton::OpenSkillsPanel() {
    if (auto* screen = Tessarin::BaseScreen::Current()) screen->OpenPopupOnce<UpgradeSkillsPopup>();
    // Marked before ShowArrow, which then finds nothing new and hides the arrow.
    SkillsControl::Instance().MarkShownUpgrades();
    ShowArrow();
}

} // namespace Orvak::Velmora
