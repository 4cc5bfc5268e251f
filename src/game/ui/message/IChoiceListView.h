#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// The list view the windows beside the message window drive: option entries under a cursor, a cursor
// callback run when the cursor moves and a pick callback given the picked index. A view with fixed options
// (yes and no) fills their labels in Initialize and ignores ShowEntries' texts past its rows. Main thread
// only.
class IChoiceListView {
public:
    using IndexCallback = std::function<void(std::int32_t)>;

    virtual ~IChoiceListView() = default;

    // Set-up after creation: looks up the cursor (and fills fixed labels).
    virtual void Initialize() = 0;
    // Hides the view and lets its selection go.
    virtual void Hide() = 0;
    // Re-parents the view to the target with zero local offset; nothing for no target.
    virtual void PlaceAtTarget(eng::GameObject* target) = 0;
    // Text i into entry i, hiding entries whose text is empty and those past the texts.
    virtual void ShowEntries(const std::vector<std::string>& texts) = 0;
    // Every entry takes its index, then the entries act on the view's pick.
    virtual void IndexRows() = 0;
    virtual void BindRowClicks() = 0;
    // Shows the view with that entry selected.
    virtual void Open(std::int32_t index) = 0;
    // The per-frame input: the cursor with key repeat, decide calls the pick callback.
    virtual void UpdateInput() = 0;
    // The selected entry (the picked one once decided).
    virtual std::int32_t SelectedIndex() const = 0;
    virtual void SetCallbacks(IndexCallback onCursorMoved, IndexCallback onPicked) = 0;
};

}  // namespace game
