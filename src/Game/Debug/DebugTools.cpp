/*
 * Adds a small tab to the home and map screens that opens popups for changing the game's state by
 * hand. Each popup keeps references to its input fields and reads them only when a button is
 * tapped. Currency and progress go straight to the save or the account, while the spawn chances
 * are stored as device preferences under the keys of DebugPrefs. With NDEBUG defined the tab is an
 * empty node, so the popups cannot be opened from it.
 */
#include "Game/Debug/DebugTools.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Resources/Preferences.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Home/HomeScreen.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Popups/StartPopups.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Velmora {
namespace {

using Pelto::PeltoSDK;
using Tessarin::Popup;

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
// A constant instead of conditional code around the tools, so they are compiled in both kinds of
// build.
constexpr bool IsDevelopmentBuild = true;
#endif

Ui::Node Field(std::string name, Ui::InputRef* ref) {
    const Ui::Input input{.ref = ref, .placeholder = name, .style = Theme::Body.WithSize(14), .maxLength = 9};
    // The label doubles as the node's name without its spaces: "Level to play" becomes
    // "Leveltoplay". Nine characters keep the largest entry at 999999999, which fits a 32-bit int.
    return Theme::Panel("Ui/Inset", {10, 8}, input.Named(Text::Replace(name, " ", ""))).Grow();
}

Ui::Node Command(std::string text, Theme::Action action) {
    return Theme::Button({.text = std::move(text), .color = "Blue", .height = 40, .onTap = std::move(action)})
        .MinWidth(72);
}

std::optional<int> NumberIn(const Ui::InputRef& field) {
    // Gives nothing when the text does not parse, so callers have to test the result before they
    // use it.
    return Text::ParseInt(field->Text());
}

bool IsPercentage(int value) {
    // Both ends are allowed.
    return value >= 0 && value <= 100;
}

class CurrencyDebugger final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/CurrencyDebugger";

    // Has to be set by whoever opens the popup, since the button calls it without a test. ForHome
    // does so while the popup is being set up.
    std::function<void()> openRelax;

private:
    Ui::Node Layout() override {
        return Theme::Dialog({
            .title = "Debug",
            .ribbon = "Ui/RibbonGrey",
            .onClose = Call(&Popup::Close),
            .children =
                {
                    Theme::Row(6,
                        {Field("Coins", &_coins), Field("Gems", &_gems), Command("Set", [this] { CurrencyUpdate(); })}),
                    Command("Mediation debugger", &AdsManager::ShowAdMediationsDebugger),
                    Command("Relax mode", [this] { openRelax(); }),
                },
        });
    }

    void CurrencyUpdate() const {
        // The fields are independent: with the coins left blank and 50 in the gems, only the gems
        // change.
        if (const auto coins = NumberIn(_coins)) GameDataControl::Instance().SetNumCoins(*coins);
        const auto gems = NumberIn(_gems);
        if (!gems) return;
        // Coins go into the local save, but gems belong to the cloud account and are changed by a
        // transaction inside a job. The number is captured by value, so the job does not depend on
        // the popup still being open.
        PeltoSDK::Instance().JobRunner().Run("add_gems", [gems] {
            return PeltoSDK::Instance().CloudAccount().RunTransaction([gems](Pelto::Account::AccountData& account) {
                account.Bank().SetHardCurrency(*gems);
                return true;
            });
        });
    }

    Ui::InputRef _coins;
    Ui::InputRef _gems;
};

class LevelSelectDebug final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/LevelSelectDebug";

private:
    Ui::Node Layout() override {
        return Theme::Dialog({
            .title = "Debug",
            .ribbon = "Ui/RibbonGrey",
            .onClose = Call(&Popup::Close),
            .width = 330,
            .children =
                {
                    Theme::Row(6, {Field("Level to play", &_select), Command("Open", [this] { SelectLevel(); })}),
                    Theme::Row(6, {Field("Level to reset to", &_reset), Command("Reset", [this] { ResetToLevel(); })}),
                    Theme::Row(6,
                        {
                            Field("Aim firefly", &_superAim),
                            Field("Power-up", &_powerUp),
                            Command("Store", [this] { SetFireflySpawnChance(); }),
                        }),
                    Theme::Row(6, {Field("Crab chance", &_crab), Command("Store", [this] { SetCrabSpawnChance(); })}),
                },
        });
    }

    void SelectLevel() const {
        if (const auto level = NumberIn(_select)) Tessarin::StartGamePopup::OpenForLevel(ParentScreen(), *level);
    }

    void ResetToLevel() const {
        const auto first = NumberIn(_reset);
        // Level numbers start at 1 here; a blank field or a smaller number changes nothing.
        if (!first || *first < 1) return;
        GameDataControl& save = GameDataControl::Instance();
        // The loop reads its upper end from the save, so the next level may be moved only
        // afterwards. With 12 as the next level, a reset to 5 clears the scores of 5 to 12 and
        // keeps 1 to 4. A reset to 30 clears none and simply moves the progress forward.
        for (int level = *first; level <= save.NextLevel(); ++level) save.SetLevelScore(level, 0, 0);
        save.SetNextLevel(*first);
        save.SetLastSelectedLevel(*first);
        // Comes last, so that the scene is entered with the new progress already in the save.
        Tessarin::ScreenTransition::To(Tessarin::ScreenTransition::SceneId::Level).PerformTransition();
    }

    void SetFireflySpawnChance() const {
        const auto superAim = NumberIn(_superAim);
        const auto powerUp = NumberIn(_powerUp);
        // Both fields are required; filling in just one stores neither.
        if (!superAim || !powerUp) return Log::Info("Firefly spawn chance values cannot be empty");
        // Both numbers are checked before the first is written, so a bad second value cannot leave
        // half of the pair stored.
        if (!IsPercentage(*superAim) || !IsPercentage(*powerUp))
            return Log::Info(
                "Firefly spawn chances must be in the range [0-100], you entered: {} and {}", *superAim, *powerUp);
        DebugPrefs::Set(DebugPrefs::FireflySuperAimSpawnChanceKey, superAim);
        DebugPrefs::Set(DebugPrefs::FireflyPowerUpSpawnChanceKey, powerUp);
    }

    void SetCrabSpawnChance() const {
        const auto chance = NumberIn(_crab);
        if (!chance) return Log::Info("Crab spawn chance values cannot be empty");
        if (!IsPercentage(*chance))
            return Log::Info("Crab spawn chance must be in the range [0-100], you entered: {}", *chance);
        DebugPrefs::Set(DebugPrefs::CrabSpawnChanceKey, chance);
    }

    Ui::InputRef _select;
    Ui::InputRef _reset;
    Ui::InputRef _superAim;
    Ui::InputRef _powerUp;
    Ui::InputRef _crab;
};

Ui::Node ShowButton(Theme::Action show) {
    if (!IsDevelopmentBuild) return {};
    return Theme::Text("debug", Theme::Caption.WithSize(10).WithColor(Colors::White))
        .Padding({6, 5})
        .Background({.color = Theme::Ink.WithAlpha(0.35f), .radius = {0, 8, 8, 0}})
        .Anchor(Ui::At::TopLeft, {0, -52})
        .OnTap(std::move(show))
        .Named("DebugButton");
}

} // namespace

Ui::Node DebugTools::ForHome(HomeScreen& screen) {
    // The callbacks hold the screen by reference, so the button must not outlive it.
    return ShowButton([&screen] {
        screen.OpenPopup<CurrencyDebugger>(
            [&screen](CurrencyDebugger& tool) { tool.openRelax = [&screen] { screen.OpenStartRelaxPopup(); }; });
    });
}

Ui::Node DebugTools::ForMap(Tessarin::BaseScreen& screen) {
    return ShowButton([&screen] { screen.OpenPopup<LevelSelectDebug>(); });
}

std::optional<int> DebugPrefs::Get(std::string_view key) {
    const auto& preferences = Engine::Preferences::Current();
    // The key is looked up first to tell a stored 0, which is a valid chance, from no entry at
    // all.
    return preferences.HasKey(key) ? std::optional(preferences.GetInt(key)) : std::nullopt;
}

void DebugPrefs::Set(std::string_view key, std::optional<int> value) {
    if (value) Engine::Preferences::Current().SetInt(key, *value);
}

} // namespace Orvak::Velmora
