#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The field menu's command column: one row per command id, each with its availability and the row flag that
// lets the player reach it, and a cursor. So far what the menu frame calls; its screens complete it. Main
// thread only.
class OptionListPanel : public eng::MonoBehaviour {
public:
    struct Row {
        std::int32_t id = 0;
        bool available = true;
        bool flag = true;
    };

    // The command whose availability the frame's opener gives.
    static constexpr std::int32_t kOpenerCommand = 9;

    std::vector<Row> rows;
    // A command's availability by the game's rules (every command but the opener's); default: available.
    std::function<bool(std::int32_t)> rule;
    // Keep the cursor where it was when the menu opens again.
    bool rememberCursor = false;

    // Every row's flag.
    void SetRowsFlag(bool flag);
    // The opener's command takes the given availability, every other command its rule's.
    void EnableByRules(bool openerCommand);
    // The command is the only available one.
    void EnableOnly(std::int32_t id);
    // The cursor on the command's row; nothing for an id no row has.
    void Select(std::int32_t id);
    // The cursor back on the first row, unless it is remembered.
    void ResetCursor();

    // Whether the command's row is available; false for an id no row has.
    bool IsAvailable(std::int32_t id) const;
    std::int32_t cursor() const { return cursor_; }

    std::string TypeName() const override { return "OptionListPanel"; }

private:
    std::int32_t cursor_ = 0;
};

}  // namespace game
