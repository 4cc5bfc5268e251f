#pragma once

#include <functional>
#include <string>

namespace game {

// What a text-entry query captures when it is built: the two text rules and the look-up of the game rules
// that a finished entry passes through, in this order, the entry handler to tell that the entry is over, and
// the actions for an empty and for a non-empty result. A rule or look-up left empty passes the text on
// unchanged; an action left empty does nothing. Used by QueryPredicates::CompleteTextEntry.
struct TextEntryCompletion {
    std::function<std::string(const std::string&)> firstRule;
    std::function<std::string(const std::string&)> secondRule;
    std::function<std::string(const std::string&)> lookup;
    std::function<void()> finishEntry;
    std::function<void()> cancel;
    std::function<void(const std::string&)> submit;
};

}  // namespace game
