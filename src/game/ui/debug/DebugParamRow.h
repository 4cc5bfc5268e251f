#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace game {

// One row of the debug character editor: a parameter, a list entry, a flag or a table entry with its name,
// its two values as decimal text and an input field for a new value. Either button applies the typed value:
// a text that parses as an integer goes to the change callback (kind, id, value) and into the second value
// text; any other text changes nothing. A flag row hides its second value and its editing controls. Missing
// parts are skipped. Reachable only while the developer settings switch the debug tools on. Main thread only.
class DebugParamRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kParameter = 0;
    static constexpr std::int32_t kListEntry = 1;
    static constexpr std::int32_t kFlag = 2;
    static constexpr std::int32_t kTableEntry = 3;

    using ChangeCallback = std::function<void(std::int32_t kind, std::int32_t id, std::int32_t value)>;

    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> firstValueText;
    eng::Ref<eng::Text> secondValueText;
    eng::Ref<eng::InputField> input;
    eng::Ref<eng::Button> firstButton;
    eng::Ref<eng::Button> secondButton;
    ChangeCallback onChanged;

    // Registers the two buttons' click listeners (the editor calls it when it makes the row).
    void RegisterButtons();
    void Set(std::int32_t kind, const std::string& text, std::int32_t id, std::int32_t firstValue,
             std::int32_t secondValue);
    // The edit handler: applies the input field's text when it is an integer.
    void ApplyInput();

    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetId() const { return id_; }
    std::int32_t GetFirstValue() const { return firstValue_; }
    // The stored value: the one Set gave, or the last one applied.
    std::int32_t GetSecondValue() const { return secondValue_; }
    // The whole text as a 32-bit integer (an optional sign, then digits); none for anything else.
    static std::optional<std::int32_t> ParseInteger(const std::string& text);
    std::string TypeName() const override { return "DebugParamRow"; }

private:
    std::int32_t kind_ = 0;
    std::int32_t id_ = 0;
    std::int32_t firstValue_ = 0;
    std::int32_t secondValue_ = 0;
};

// Hands an input field's text to a callback whenever it changes, while a callback is set.
class DebugTextRelay : public eng::MonoBehaviour {
public:
    std::function<void(const std::string&, eng::InputField*)> callback;

    // Listens to the field's changes.
    void Bind(eng::InputField* field);
    void OnChanged();
    std::string TypeName() const override { return "DebugTextRelay"; }

private:
    eng::Ref<eng::InputField> field_;
};

}  // namespace game
