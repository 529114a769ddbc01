/*
 * Opens counting sheets in a live scene and checks what replacing, going back and resizing do to
 * them. The fixture embeds the factory and hands it the service. Each test then opens sheets
 * through that service, steps the scene until the animations have run, and reads the hook counts
 * and the number of views under the factory's owner.
 */
#include "Pelto/UI/Sheets/Sheet.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI::Sheets {
namespace {

class CountingSheet final : public SheetControllerBase {
public:
    explicit CountingSheet(SheetService& service) : SheetControllerBase(service, 0) {}

    using SheetControllerBase::RequestSheetResize;

    int closes = 0;
    int changes = 0;

private:
    void HasClosed() override { ++closes; }
    void CanChangeSheetContents() override { ++changes; }
};

/// A base, so that the service outlives the scene.
struct WithService {
    SheetService service;
};

class SheetTest : protected WithService, public Testing::SceneFixture {
protected:
    SheetTest() {
        Show(Ui::Embed(&_factory));
        _factory->Setup(service);
    }

    std::shared_ptr<CountingSheet> Open() {
        auto sheet = std::make_shared<CountingSheet>(service);
        service.OpenSheet(sheet);
        Step(40);
        return sheet;
    }

    [[nodiscard]] std::size_t Views() const { return _factory->Owner().Children().size(); }

private:
    Engine::Handle<SheetsFactory> _factory;
};

TEST_F(SheetTest, ASecondSheetReplacesTheFirstWhoseLateCloseChangesNothing) {
    const auto first = Open();
    const auto second = Open();
    EXPECT_EQ(Views(), 1);
    first->DestroySheet(true);
    EXPECT_EQ(first->closes, 0);

    EXPECT_TRUE(service.RequestNavigateBack());
    Step(5);
    // Five steps in, the sheet is still closing: it takes this back as well, yet closes is counted
    // once.
    EXPECT_TRUE(service.RequestNavigateBack());
    Step(20);
    EXPECT_EQ(second->closes, 1);
    EXPECT_EQ(Views(), 0);
    EXPECT_FALSE(service.RequestNavigateBack());
}

TEST_F(SheetTest, ContentsChangeOnlyOnceTheyHaveFadedOutAndThenComeBack) {
    const auto sheet = Open();
    for (const int round : {1, 2}) {
        sheet->RequestSheetResize();
        Step(3);
        // Three steps into the fade the count is still that of the round before; by nine it has
        // gone up while the contents stand at 0. The second round shows that the cycle can start
        // again.
        EXPECT_EQ(sheet->changes, round - 1);
        Step(6);
        EXPECT_EQ(sheet->changes, round);
        EXPECT_EQ(sheet->Behaviour().ContentsContainerFade().Value(), 0);
        Step(30);
        EXPECT_EQ(sheet->Behaviour().ContentsContainerFade().Value(), 1);
    }
}

} // namespace
} // namespace Orvak::Pelto::UI::Sheets
