#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's choice and window requests, the message variable, and the commands that give and take
// items and begin a field object's event. The choice command and the message variable wait (answer 3, the
// frame not counted) while the event manager's MessageReady is off; the others read their operands and act
// at once. A missing operand or object is a ScriptException naming the command and the context.
class MessageItemCommands {
public:
    static constexpr std::string_view kOpenChoiceWindow = "OpenChoiceWindow";
    static constexpr std::string_view kSetMessageVariable = "SetMessageVariable";
    static constexpr std::string_view kGiveItem = "GiveItem";
    static constexpr std::string_view kTakeItem = "TakeItem";
    static constexpr std::string_view kTakeItemAlias = "TakeItemAlias";
    static constexpr std::string_view kRunFieldObjectEvent = "RunFieldObjectEvent";

    // The window kind without an int operand 0 above 0, and the kinds ints 0 = 1 to 4 choose (index 0 is
    // never read). None is the list mode (5), which only a choice list opens.
    static constexpr std::int32_t kDefaultWindowKind = 4;
    static constexpr std::array<std::int32_t, 5> kWindowKinds{4, 1, 2, 3, 6};
    // The choice list's kind and its number of texts.
    static constexpr std::int32_t kListKind = 5;
    static constexpr std::size_t kListTexts = 6;

    // Ints 0 the window kind (0 the default), 2 the confirmation's first option; texts 0-5 the six answers'
    // message keys, or none (an empty text 0) for the confirmation window. Waits while the window is open;
    // then another choice command next keeps the window open, anything else closes the message window.
    static std::int32_t OpenChoiceWindow(ScriptContext& context);
    // Texts 0 the variable's name, 1 the message key whose text (tags removed) it takes.
    static std::int32_t SetMessageVariable(ScriptContext& context);
    // Ints 0 the content record id, 1 the count (PartyRules::AddItemById, RemoveItemById).
    static std::int32_t GiveItem(ScriptContext& context);
    static std::int32_t TakeItem(ScriptContext& context);
    // Ints 0 the object id (0: the default object, the player), 2 (1: the second flag off); the event goes
    // on once the field reports the object's event over. ScriptException without a map transfer handler.
    static std::int32_t RunFieldObjectEvent(ScriptContext& context);
};

}  // namespace game
