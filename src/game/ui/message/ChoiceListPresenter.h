#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// Drives the choice list window's window list for a question asked in the message window: prepare the list
// (loaded over frames; a list already there does not call back), show the answers at the window, poll
// IsShown each frame until the player chose, read the index and close. One lazily created instance; the
// window missing from the UI scene is the null-reference error. Main thread only.
class ChoiceListPresenter {
public:
    static ChoiceListPresenter& Instance();

    void PrepareWindowList(std::function<void()> callback);
    void DestroyWindowList();
    // Whether the window list is made (PrepareWindowList then does not call back).
    bool HasWindowList() const;
    // Nothing while the window list is missing.
    void ShowAtWindow(const std::vector<std::string>& entries);
    bool IsShown() const;
    // 0 while no list is current.
    std::int32_t GetSelectedIndex() const;
    void Close();
};

}  // namespace game
