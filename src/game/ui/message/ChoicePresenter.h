#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Shows a question's answers in one of three windows chosen by a mode: mode 5 the choice list window's
// standard list; any other mode the choice window beside the message window for a non-empty list, the
// confirmation window (opened on its first option) for an empty one. Its open question follows the window of
// the last mode shown. One lazily created instance; a window missing from the UI scene is the null-reference
// error. Main thread only.
class ChoicePresenter {
public:
    static constexpr std::int32_t kListMode = 5;

    static ChoicePresenter& Instance();

    void Show(std::int32_t mode, const std::vector<std::string>& texts);
    // The confirmation window opened on the option `value`.
    void ShowMarker(std::int32_t mode, std::int32_t value);
    // Mode 5: the choice list window shows; otherwise the confirmation or the choice window is busy.
    bool IsOpen() const;

    std::int32_t mode() const { return mode_; }

private:
    std::int32_t mode_ = 0;
};

}  // namespace game
