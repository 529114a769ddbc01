/*
 * Checks that a cell's bindings follow the cell's own life. A list makes a cell for the controller
 * it is shown, the cell ties one label to a value and to an event stream, and the test changes the
 * controllers and reads the label.
 */
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Binding/CellList.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI {
namespace {

using ViewTest = Testing::SceneFixture;

struct NameController {
    Variable<std::string> name{"first"};
    PublishSubject<std::string> shouts;
};

class NameCell final : public ControllerView<NameController> {
public:
    void Setup(std::shared_ptr<NameController> controller) {
        // The bindings are made only when Rebind accepts the controller.
        if (!Rebind(std::move(controller))) return;
        Bind(label, Controller().name);
        Bind(label, Controller().shouts);
    }

    Ui::LabelRef label;

private:
    void Build() override { Ui::Build(*this, Ui::Label{.ref = &label}); }
};

TEST_F(ViewTest, BindingsSleepWhileHiddenFollowARebindAndEndWithTheView) {
    const auto first = std::make_shared<NameController>();
    const auto second = std::make_shared<NameController>();
    CellList<NameCell> cells;
    Engine::Object& list = Show(cells.In(Ui::Column{}));
    cells.Show(std::vector{first});
    const Ui::LabelRef label = cells[0].label;

    list.SetActive(false);
    first->name.SetValue("changed");
    first->shouts.Emit("lost");
    EXPECT_EQ(label->Text(), "first");
    list.SetActive(true);
    // The value is caught up on waking, but "lost", an event sent meanwhile, is not replayed.
    EXPECT_EQ(label->Text(), "changed");

    cells.Show(std::vector{second});
    first->name.SetValue("stale");
    EXPECT_EQ(label->Text(), "first");

    list.Destroy();
    Step();
    second->name.SetValue("nobody listens");
    // Only the test's own pointer is left, so the destroyed cell holds no controller.
    EXPECT_EQ(second.use_count(), 1);
}

} // namespace
} // namespace Orvak::Pelto::UI
