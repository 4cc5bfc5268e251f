/*
 * Applies typed numbers to an editor row and relays input field changes to a callback. Set fills
 * the row and stores its kind and id; a button press runs ApplyInput, which parses the field,
 * stores the number and reports it with that kind and id. The listeners hold an eng::Ref to their
 * component and test it before each use.
 */
#include "game/ui/debug/DebugParamRow.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

std::optional<std::int32_t> DebugParamRow::ParseInteger(const std::string& text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped: "+7" gives 7.
    if (begin != end && *begin == '+')
        ++begin;
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // A lone "+" leaves an empty range and "12x" stops at the "x"; both give no value, as does a
    // number beyond 32 bits.
    if (begin == end || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

void DebugParamRow::RegisterButtons() {
    const eng::Ref<DebugParamRow> self(this);
    for (const eng::Ref<eng::Button>& button : {firstButton, secondButton})
        if (button)
            button->onClick.AddListener([self] {
                if (self)
                    self->ApplyInput();
            });
}

void DebugParamRow::Set(std::int32_t kind, const std::string& text, std::int32_t id, std::int32_t firstValue,
                        std::int32_t secondValue) {
    kind_ = kind;
    id_ = id;
    firstValue_ = firstValue;
    secondValue_ = secondValue;
    if (nameText)
        nameText->set_text(text);
    if (firstValueText)
        firstValueText->set_text(std::to_string(firstValue));
    if (secondValueText)
        secondValueText->set_text(std::to_string(secondValue));
    // Applied in both directions on each call, so a row that showed a flag gets its controls back
    // when it is reused for another kind.
    const bool editable = kind != kFlag;
    UiExtensions::SetComponentActive(secondValueText.get(), editable);
    UiExtensions::SetComponentActive(input.get(), editable);
    UiExtensions::SetComponentActive(firstButton.get(), editable);
    UiExtensions::SetComponentActive(secondButton.get(), editable);
}

void DebugParamRow::ApplyInput() {
    if (!input)
        return;
    const std::optional<std::int32_t> value = ParseInteger(input->text());
    if (!value)
        return;
    secondValue_ = *value;
    // secondValue_ is already new here, so the callback can read it through GetSecondValue, while
    // the row's text changes only after the callback returns.
    if (onChanged)
        onChanged(kind_, id_, *value);
    if (secondValueText)
        secondValueText->set_text(std::to_string(*value));
}

void DebugTextRelay::Bind(eng::InputField* field) {
    // Binding null clears field_, after which OnChanged does nothing.
    field_ = eng::Ref<eng::InputField>(field);
    if (field == nullptr)
        return;
    const eng::Ref<DebugTextRelay> self(this);
    field->onValueChanged.AddListener([self](const std::string&) {
        if (self)
            self->OnChanged();
    });
}

void DebugTextRelay::OnChanged() {
    if (callback && field_)
        callback(field_->text(), field_.get());
}

}  // namespace game
