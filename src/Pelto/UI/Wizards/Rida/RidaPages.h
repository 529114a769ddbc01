#pragma once

#include "Pelto/UI/Wizards/Rida/RidaPageControllers.h"
#include "Pelto/UI/Wizards/WizardPage.h"

namespace Orvak::Pelto::UI {

/// The close button at the top of a task's page.
class RidaPageHeader final : public View {
public:
    void Setup(RidaPageHeaderController& controller) { _controller = &controller; }

private:
    void Build() override;

    RidaPageHeaderController* _controller = nullptr;
};

/// The answer buttons, in the colour of their answer.
class RidaButton final : public View {
public:
    enum class ButtonType { Submit, Yes, No };

    RidaButton(ButtonType type, std::string text, std::function<void()> onTap)
        : _type(type), _text(std::move(text)), _onTap(std::move(onTap)) {}

    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }

private:
    void Build() override;
    void RefreshAppearance();

    ButtonType _type;
    std::string _text;
    std::function<void()> _onTap;
    Ui::ButtonRef _button;
    Ui::LabelRef _label;
    bool _isEnabled = true;
};

/// A question's picture, which the player may enlarge and move about. It spins until the picture has come.
class RidaImageScroll final : public View {
public:
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 6;

    void SetSprite(const Engine::Sprite& sprite);
    void ZoomIn() { SetZoom(_zoomFactor + 1); }
    void ZoomOut() { SetZoom(_zoomFactor - 1); }
    [[nodiscard]] int ZoomFactor() const { return _zoomFactor; }
    /// Moves the enlarged picture by that many screen pixels, as far as it reaches.
    void Pan(Vec2 delta);

private:
    void Build() override;
    void SetZoom(int factor);

    Ui::ObjectRef _viewport;
    Ui::ImageRef _image;
    Ui::ObjectRef _spinner;
    int _zoomFactor = MinZoom;
};

/// What a question page asks: the job, its picture and what is to be told of it.
class RidaQuestion final : public View {
public:
    void Setup(RidaQuestionPageController& controller);

private:
    void Build() override;

    Engine::Handle<RidaImageScroll> _imageScroll;
    Ui::LabelRef _jobLabel;
    Ui::LabelRef _descriptionLabel;
};

class RidaStartPage final : public WizardPage<RidaStartPageController> {
private:
    void Build() override;
    void BindPage() override;
    void Update() override;

    Engine::Handle<RidaPageHeader> _header;
    Engine::Handle<ParticleEngine> _particleEngine;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _messageLabel;
};

class RidaImagePage final : public WizardPage<RidaImagePageController> {
private:
    void Build() override;
    void BindPage() override;

    Engine::Handle<RidaPageHeader> _header;
    Engine::Handle<RidaQuestion> _question;
    Engine::Handle<RidaButton> _noButton;
    Engine::Handle<RidaButton> _yesButton;
};

class RidaNumberEntryPage final : public WizardPage<RidaNumberEntryPageController> {
private:
    void Build() override;
    void BindPage() override;

    Engine::Handle<RidaPageHeader> _header;
    Engine::Handle<RidaQuestion> _question;
    Ui::LabelRef _placeholderLabel;
    Ui::InputRef _input;
    Engine::Handle<RidaButton> _submitButton;
};

class RidaFinishPage final : public WizardPage<RidaFinishPageController> {
private:
    void Build() override;
    void BindPage() override;
    void Update() override;

    Engine::Handle<RidaPageHeader> _header;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _messageLabel;
    Engine::Handle<RidaButton> _submitButton;
    Ui::ObjectRef _successContainer;
    Engine::Handle<ParticleEngine> _successParticleEngine;
    Ui::ObjectRef _failureContainer;
    Engine::Handle<ParticleEngine> _failureParticleEngine;
    Ui::ObjectRef _waitingSpace;
};

namespace RidaPageFactory {
/// Ignores a page of no known kind.
void CreatePage(const std::shared_ptr<RidaPageControllerBase>& controller, Engine::Object& parent);
} // namespace RidaPageFactory

} // namespace Orvak::Pelto::UI
