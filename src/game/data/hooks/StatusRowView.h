#pragma once

#include <string>

namespace game {

// A labelled value row of the status views, as the status-view hook's defaults change it. The record detail
// panels' parameter rows implement it.
class StatusRowView {
public:
    virtual ~StatusRowView() = default;
    // Back to the row's single layout.
    virtual void SetSingleLayout() = 0;
    // The value text; a value the player may not see yet shows its placeholder.
    virtual void SetValue(const std::string& text, bool revealed, bool noEntry) = 0;
};

// The entry a status row shows: whether the player has seen its value.
struct StatusRowEntry {
    bool revealed = false;
};

}  // namespace game
