/*
 * Takes a name from typing to confirmation. Open binds the handlers; each change of the field goes
 * through FilterTyped and back into the field, while confirming reads the field, applies the wider
 * CleanConfirmed and hands the result to the owner's callback. SetUp has to come before the
 * setters and Open, because it drops the labels, actions and callback they store.
 */
#include "game/menu/popups/NameEntryPopup.h"

#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/text/TextCleaner.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// One pass from left to right that resumes at the cut, so a piece joined across the cut can
// remain: taking "ab" out of "aabb" leaves "ab". The piece must not be empty, as an empty one is
// found again and again without shortening the text and the loop would not end.
std::string WithoutPiece(std::string text, std::string_view piece) {
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
    return text;
}

// The step repeated until the text stops changing: a single pass can join the pieces around a removed
// sequence into a new one.
template <class Step>
std::string UntilStable(std::string text, Step step) {
    // With a step that takes out "ab", "aabb" becomes "ab", then "", and the third pass changes
    // nothing and returns. The loop ends because a step that only removes can change the text a
    // limited number of times.
    for (;;) {
        std::string next = step(text);
        if (next == text)
            return text;
        text = std::move(next);
    }
}
}  // namespace

std::string NameEntryPopup::FilterTyped(const std::string& text) {
    return UntilStable(text, [](const std::string& current) {
        return WithoutPiece(WithoutPiece(current, TextCleaner::kFixedTexts[1]), TextCleaner::kFixedTexts[2]);
    });
}

std::string NameEntryPopup::CleanConfirmed(const std::string& text) {
    return UntilStable(text, [](const std::string& current) {
        // Marks go first, so a fixed text that a mark was splitting is whole when the fixed texts
        // are looked for.
        return TextCleaner::RemoveFixedTexts(TextCleaner::RemoveMarks(TextCleaner::RemoveMarks(current)));
    });
}

void NameEntryPopup::Open() {
    ShowAndLock();
    eng::InputField* field = input.get();
    if (field == nullptr)
        throw eng::NullReferenceException("NameEntryPopup::Open: the popup has no input field");
    // The handlers hold a reference they can test, not a bare pointer, so an event arriving after
    // the popup is destroyed does nothing.
    const eng::Ref<NameEntryPopup> self(this);
    // This also drops run-time listeners added by other code, which therefore has to add its own
    // after Open.
    field->onEndEdit.RemoveAllListeners();
    field->onEndEdit.AddListener([self](const std::string& text) {
        if (self)
            self->OnEndEdit(text);
    });
    field->onValueChanged.RemoveAllListeners();
    field->onValueChanged.AddListener([self](const std::string& text) {
        if (self)
            self->OnValueChanged(text);
    });
    if (confirmButton) {
        LabeledButton::BindClick(confirmButton->button.get(), [self] {
            if (self)
                self->OnConfirm();
        });
        eng::Text* confirmLabel = confirmButton->label.get();
        UiViewUtil::ResetLabel(confirmLabel, UiColorTable::Get(UiColorTable::kNormalText));
        UiExtensions::SetComponentActive(confirmLabel, true);
        // An empty label counts as none given, so passing an empty one to SetDecideButton brings
        // the keyed caption back at the next Open.
        if (decideLabel_.empty())
            UiViewUtil::SetTextByKeyFormatted(confirmLabel, MessageKeys::At(MessageKeys::GuideConfirm));
        else
            UiExtensions::SetTextSafe(confirmLabel, decideLabel_);
    }
}

// The title, the typed text and the cancel button's caption are left as they were; an owner that
// reuses the popup sets those itself.
void NameEntryPopup::SetUp() {
    SetMessage("");
    SetCaption("");
    decideLabel_.clear();
    decided = nullptr;
    SetSuggestAction(nullptr);
    SetTextInputAction(nullptr);
    if (cancelButton)
        LabeledButton::BindClick(cancelButton->button.get(), nullptr);
}

void NameEntryPopup::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(message.get(), text);
}

void NameEntryPopup::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void NameEntryPopup::SetSuggestAction(std::function<void()> action) {
    LabeledButton::BindClick(suggestButton.get(), std::move(action));
}

void NameEntryPopup::SetTextInputAction(std::function<void()> action) {
    LabeledButton::BindClick(textInputButton.get(), std::move(action));
}

void NameEntryPopup::SetDecideButton(const std::string& label, Decided callback) {
    decideLabel_ = label;
    decided = std::move(callback);
    // Written at once as well as stored, so a popup that is already open shows the new label
    // without reopening.
    if (confirmButton)
        UiExtensions::SetTextSafe(confirmButton->label.get(), label);
}

void NameEntryPopup::SetCancelButton(const std::string& label, std::function<void()> action) {
    if (cancelButton)
        cancelButton->Bind(label, std::move(action));
}

std::string NameEntryPopup::GetTitle() const {
    return eng::Alive(title.get()) ? title->text() : std::string();
}

void NameEntryPopup::SetTitle(const std::string& text) {
    UiExtensions::SetTextSafe(title.get(), text);
}

std::string NameEntryPopup::GetInputText() const {
    return eng::Alive(input.get()) ? input->text() : std::string();
}

void NameEntryPopup::SetInputText(const std::string& text) {
    if (eng::Alive(input.get()))
        input->set_text(text);
}

void NameEntryPopup::ShowCharacter(const OwnedCharacter& character) {
    if (characterDisplay)
        characterDisplay->Show(character, false);
}

void NameEntryPopup::OnEndEdit(const std::string& text) {
    SetIndicator(text.empty());
}

void NameEntryPopup::OnValueChanged(const std::string& text) {
    const std::string cleaned = FilterTyped(text);
    // Written back only when something was removed. Setting the text can raise this handler again;
    // that inner call finds the text already stable under FilterTyped and writes nothing, which
    // ends the recursion.
    if (cleaned != text && eng::Alive(input.get()))
        input->set_text(cleaned);
    // Judged by the cleaned text, so a field holding nothing but removed sequences counts as
    // empty.
    SetIndicator(cleaned.empty());
}

void NameEntryPopup::OnConfirm() {
    // The field itself is not rewritten, so the owner can receive a shorter text than the one on
    // screen.
    const std::string cleaned = CleanConfirmed(GetInputText());
    if (decided) {
        // A copy is called because the callback may replace the member or close the popup, which
        // would otherwise destroy the function while it runs.
        const Decided callback = decided;
        callback(cleaned);
    }
}

void NameEntryPopup::SetIndicator(bool shown) {
    UiExtensions::SetComponentActive(emptyIndicator.get(), shown);
}

}  // namespace game
