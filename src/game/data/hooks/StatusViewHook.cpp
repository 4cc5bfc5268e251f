/*
 * Answers the status views' questions in two steps: the provider is asked first, and a default
 * steps in when there is no provider or it declines. Declining is a null pointer for a visibility
 * table and an empty optional for a text. Tables are returned by reference and texts by value, so
 * only the tables depend on who owns them.
 */
#include "game/data/hooks/StatusViewHook.h"

namespace game {

namespace {
// Keeps the order of the given parts, which becomes the table's order.
VisibilityTable AllHidden(std::initializer_list<std::int32_t> parts) {
    VisibilityTable table;
    for (std::int32_t part : parts)
        table.emplace_back(part, false);
    return table;
}

// Returns a reference without copying, so the fallback must outlive the call; the callers pass
// function-local statics.
const VisibilityTable& Or(const VisibilityTable* answer, const VisibilityTable& fallback) {
    return answer != nullptr ? *answer : fallback;
}

// An empty string is still an answer and replaces the text; only an optional without a value falls
// back.
std::string TextOr(std::optional<std::string> answer, const std::string& text) {
    return answer ? *std::move(answer) : text;
}
}  // namespace

const VisibilityTable& StatusViewHook::DefaultA() {
    static const VisibilityTable table{{0, true}, {1, false}, {2, false}};
    return table;
}
const VisibilityTable& StatusViewHook::DefaultB() {
    // Position and part number differ here: index 6 holds part 8 and index 11 holds part 12, so a
    // part has to be found by its number.
    static const VisibilityTable table = AllHidden({0, 1, 2, 3, 4, 5, 8, 6, 7, 9, 10, 12, 11, 13});
    return table;
}
const VisibilityTable& StatusViewHook::DefaultC() {
    static const VisibilityTable table = AllHidden({0, 1});
    return table;
}
const VisibilityTable& StatusViewHook::DefaultD() {
    static const VisibilityTable table = AllHidden({0, 1});
    return table;
}
const VisibilityTable& StatusViewHook::DefaultE() {
    static const VisibilityTable table = AllHidden({0, 1, 2, 3, 4, 5});
    return table;
}

const VisibilityTable& StatusViewHook::GetVisibilityA() const {
    // A table with no entries counts as an answer and is returned as it is; only null leads to the
    // default.
    return Or(Provider() != nullptr ? Provider()->GetVisibilityA() : nullptr, DefaultA());
}
const VisibilityTable& StatusViewHook::GetVisibilityB() const {
    return Or(Provider() != nullptr ? Provider()->GetVisibilityB() : nullptr, DefaultB());
}
const VisibilityTable& StatusViewHook::GetVisibilityC() const {
    return Or(Provider() != nullptr ? Provider()->GetVisibilityC() : nullptr, DefaultC());
}
const VisibilityTable& StatusViewHook::GetVisibilityD() const {
    return Or(Provider() != nullptr ? Provider()->GetVisibilityD() : nullptr, DefaultD());
}
const VisibilityTable& StatusViewHook::GetVisibilityE() const {
    return Or(Provider() != nullptr ? Provider()->GetVisibilityE() : nullptr, DefaultE());
}

std::string StatusViewHook::AdjustValueA(std::int32_t section, const std::string& text) const {
    return Provider() != nullptr ? TextOr(Provider()->AdjustValueA(section, text), text) : text;
}
std::string StatusViewHook::AdjustValueB(std::int32_t row, const MasterRecord* record,
                                         const std::string& text) const {
    return Provider() != nullptr ? TextOr(Provider()->AdjustValueB(row, record, text), text) : text;
}
std::string StatusViewHook::AdjustValueC(std::int32_t section, const std::string& text) const {
    return Provider() != nullptr ? TextOr(Provider()->AdjustValueC(section, text), text) : text;
}

}  // namespace game
