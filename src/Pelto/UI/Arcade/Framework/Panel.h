#pragma once

#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

/// What a panel consists of, from the back to the front. Every part may be left out.
struct PanelLayout {
    /// The name of the panel's object.
    std::string name;
    /// Behind everything, as large as the screen unless it is anchored. It does not scroll.
    Ui::Node background;
    /// A column that starts below the header and scrolls under it.
    Ui::Nodes contents;
    Insets padding{Theme::Gutter, Theme::SmallGap, Theme::Gutter, Theme::Gutter};
    float gap = Theme::Gap;
    /// In place of `contents`: fills the room between the header and the footer, and does not scroll.
    Ui::Node body;
    /// Stays at the bottom, above the device's gesture bar. The contents end above it.
    Ui::Node footer;
};

/// The frame of every panel's view: backdrop, fades, slides, header, scroll view and footer. It swallows all touches,
/// because the panels below it are only faded.
class PanelBehaviour : public View {
protected:
    /// For `Build`.
    void BuildPanel(const PanelLayout& layout);
    void BindPanel(PanelControllerBase& controller);

    /// Null for a panel with a `body`.
    [[nodiscard]] const Ui::ScrollRef& ScrollView() const { return _scroll; }

    /// Appends a view to the contents, and sets it up.
    template <class Section, class C>
    Section& AddSection(C&& controller) {
        Section& section = Ui::Create<Section>(*_contents);
        section.Setup(std::forward<C>(controller));
        return section;
    }

    /// Advances the panel's animations. An override calls this one.
    void Update() override;

private:
    [[nodiscard]] Ui::Node ScrollingContents(const PanelLayout& layout);
    void BindBackdrop(const PanelBackgroundController& background);
    void BindTranslation(const Ui::ObjectRef& object, const IObservable<float>& translation);

    PanelControllerBase* _panel = nullptr;
    Ui::ShapeRef _backdrop;
    Ui::ObjectRef _visibilityGroup;
    Ui::ObjectRef _visibilitySlide;
    Ui::ObjectRef _stackingGroup;
    Ui::ScrollRef _scroll;
    Ui::ObjectRef _contents;
    Ui::ObjectRef _footer;
    Ui::ShapeRef _headerBackground;
    Ui::ObjectRef _header;
    Connection _destroyConnection;
};

/// The base of a panel's view. `Build` calls `BuildPanel`, and `BindContents` binds what it built to `Controller()`.
template <class C>
class Panel : public ControllerView<C, PanelBehaviour> {
public:
    void Setup(std::shared_ptr<C> controller) {
        if (!this->Rebind(std::move(controller))) return;
        this->BindPanel(this->Controller());
        BindContents();
    }

protected:
    virtual void BindContents() {}
};

/// A soft light in the colour of a panel's feature, for `PanelLayout::background`. It scrolls away with the contents.
Ui::Node TopGlow(Color color);

/// The heading of a group of cards.
Ui::Node SectionTitle(std::string text, Ui::LabelRef* ref = nullptr);
/// The same with a line below it; both texts are set later.
Ui::Node SectionHeading(Ui::LabelRef* title, Ui::LabelRef* subtitle);

} // namespace Orvak::Pelto::UI::Arcade
