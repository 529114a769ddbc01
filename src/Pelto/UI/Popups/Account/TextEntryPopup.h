#pragma once

#include "Pelto/UI/Popups/PopupBase.h"

namespace Orvak::Pelto::UI::Popups {

/// A dialog that asks for one line of text: a title, a description, the field, what is wrong with what it holds, a
/// button that sends it, which can be tapped only while nothing is wrong, and one that cancels.
class TextEntryPopup : public PopupBase {
protected:
    struct Texts {
        std::string title;
        std::string description;
        std::string submit;
        std::string cancel;
        std::string fieldName;
    };

    struct Values {
        IObservable<std::string> text;
        IObservable<std::string> placeholder;
        /// Empty while the text can be sent.
        IObservable<std::string> error;
    };

    void BuildEntry(Texts texts);
    /// For `Setup`, after `Rebind`.
    void BindEntry(PopupBaseController& controller, const Values& values);

private:
    /// Raised only for the player's own edits, never for what the binding writes into the field.
    virtual void FieldChanged(std::string text) = 0;
    virtual void Submit() = 0;
    virtual void Cancel() = 0;

    Ui::InputRef _field;
    Ui::LabelRef _errorLabel;
    Ui::ButtonRef _cancelButton;
    Ui::ButtonRef _submitButton;
    Ui::LabelRef _submitButtonText;
};

} // namespace Orvak::Pelto::UI::Popups
