/*
 * Runs the entry of one line of text. Open hooks the field's two events: each change goes to
 * OnTextChanged, and the end of the edit goes to OnEditEnded, which hands the cleaned text to the
 * entered callback. Typing takes out only the two fixed strings; the fuller cleaning waits for the
 * end of the edit. The callback and the length limit are read at that point, so they may also be
 * set after Open.
 */
#include "game/ui/widgets/TextEntryPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/system/text/TextCleaner.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
std::string RemoveAll(std::string text, const std::string& removed) {
    // The search goes on from the place of the removal, so a string formed across that place is
    // missed: two spaces, slash, space, slash, space leaves one " / " behind. RemoveTypedStrings
    // repeats the pass for this reason. The removed string must not be empty, or the loop would
    // never end.
    for (std::size_t at = text.find(removed); at != std::string::npos; at = text.find(removed, at))
        text.erase(at, removed.size());
    return text;
}
}  // namespace

void TextEntryPopup::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(captionLabel.get(), text);
}

std::string TextEntryPopup::GetCaption() const {
    return eng::Alive(captionLabel.get()) ? captionLabel->text() : std::string();
}

std::string TextEntryPopup::GetInputText() const {
    return eng::Alive(inputField.get()) ? inputField->text() : std::string();
}

void TextEntryPopup::SetInputText(const std::string& text) {
    if (eng::Alive(inputField.get()))
        inputField->set_text(text);
}

void TextEntryPopup::SetMaxLength(std::int32_t maxLength) {
    // A negative limit becomes 0, no limit. The value is kept even without a field, because
    // OnEditEnded cuts by it.
    maxLength_ = maxLength > 0 ? maxLength : 0;
    if (eng::Alive(inputField.get()))
        inputField->set_characterLimit(maxLength_);
}

void TextEntryPopup::ShowCharacter(const OwnedCharacter& character) {
    if (eng::Alive(conditionDisplay.get()))
        conditionDisplay->Show(character, false);
}

void TextEntryPopup::Open() {
    UiViewUtil::SetText(titleLabel.get(), FixedText::Get(MessageKeys::TextEntryTitle));
    UpdateGuide(GetInputText());
    ShowAndLock();
    eng::InputField* field = inputField.get();
    if (!eng::Alive(field))
        return;
    // Both run-time listener sets go first, so each listener is hooked once however often the popup opens.
    field->onEndEdit.RemoveAllListeners();
    field->onValueChanged.RemoveAllListeners();
    // The listeners hold a Ref instead of a bare this and make their call only while it tests
    // true.
    const eng::Ref<TextEntryPopup> self(this);
    field->onValueChanged.AddListener([self](const std::string& text) {
        if (self)
            self->OnTextChanged(text);
    });
    field->onEndEdit.AddListener([self](const std::string& text) {
        if (self)
            self->OnEditEnded(text);
    });
    field->ActivateInputField();
}

void TextEntryPopup::UpdateGuide(const std::string& text) {
    if (text.empty()) {
        UiViewUtil::SetText(guideLabelA.get(), FixedText::Get(kEmptyGuideKey));
        UiExtensions::SetObjectActive(textPart.get(), false);
        return;
    }
    UiViewUtil::SetText(guideLabelA.get(), FixedText::Get(kFirstGuideKey));
    UiViewUtil::SetText(guideLabelB.get(), FixedText::Get(kSecondGuideKey));
    UiExtensions::SetObjectActive(textPart.get(), true);
}

void TextEntryPopup::OnTextChanged(const std::string& text) {
    UpdateGuide(text);
    const std::string cleaned = RemoveTypedStrings(text);
    // Set only when something was removed. If setting the text raises the change event again, that
    // round finds nothing left to remove and the chain ends.
    if (cleaned != text)
        SetInputText(cleaned);
}

void TextEntryPopup::OnEditEnded(const std::string& text) {
    const std::string cleaned = CleanEntered(text, maxLength_);
    if (entered) {
        // Called through a copy, so the callback may replace or clear entered while it runs
        // without destroying the function being executed.
        const auto callback = entered;
        callback(cleaned);
    }
}

std::string TextEntryPopup::RemoveTypedStrings(std::string text) {
    // Taking out one string can form the other: a space, a line break, a slash and a space become
    // " / " in the first round, and the second removes it. An empty text equals the empty start
    // value and skips the loop.
    for (std::string before; before != text;) {
        before = text;
        text = RemoveAll(RemoveAll(std::move(text), kFirstRemoved), kSecondRemoved);
    }
    return text;
}

std::string TextEntryPopup::CleanEntered(std::string text, std::int32_t maxLength) {
    // Each removal is one pass, which can leave a string formed from the pieces around a removed one; the
    // passes run until nothing changes, so the name never keeps one.
    for (std::string before; before != text;) {
        // Copied before the move below, which leaves text without a value to compare with.
        before = text;
        text = TextCleaner::RemoveFixedTexts(
            TextCleaner::RemoveMarks(TextCleaner::RemoveMarks(RemoveTypedStrings(std::move(text)))));
    }
    // The cut comes last, so removed pieces do not use up the limit, and shortening the end cannot
    // bring a typed string back. ByteOffset is needed because resize counts bytes and the limit
    // does not.
    if (maxLength > 0)
        text.resize(eng::Utf8::ByteOffset(text, maxLength));
    return text;
}

}  // namespace game
