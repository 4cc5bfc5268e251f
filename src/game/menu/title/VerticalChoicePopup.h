#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace game {

class MenuCursor;

// A popup of options stacked one above the other, made on demand by the prefab factory and destroyed when it
// closes. Up and Down move the cursor over the active and enabled options (at once on a press, then every
// 0.23 s while held, wrapping at both ends; with one such option it does not move), Decide runs the option
// under it (a disabled one buzzes), a click selects an option and a second click on it runs it, enabled or
// not. No cancel. Main thread only.
class VerticalChoicePopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBuzzerSound = 4;

    // Prefab settings: the options in display order; two are used.
    std::vector<eng::Ref<ChoiceOption>> options;

    // Shown (its content hidden again), the clicks bound once, the cursor made on the first opening under
    // option 0's anchor, and placed on the start option when that option exists.
    void Open();
    // Hidden and destroyed.
    void Close() { HideAndDestroy(); }
    // The option the cursor starts on at the next opening; an index with no option changes nothing.
    void SetCursor(std::int32_t index);
    void ResetCursor();
    void PlaceCursorMark();
    void SetFirstOption(const std::string& label, Action action);
    void SetSecondOption(const std::string& label, Action action);
    void SetFirstOptionEnabled(bool enabled);
    void SetSecondOptionEnabled(bool enabled);
    void SetFirstOptionPointer(bool on);
    void SetSecondOptionPointer(bool on);
    // The owner's per-frame call.
    void UpdateInput();
    void RefreshHighlights();
    void OnOptionClicked(std::int32_t option);

    std::int32_t CursorIndex() const { return index_; }
    std::int32_t initialIndex() const { return initialIndex_; }
    MenuCursor* cursorMark() const { return cursor_.get(); }

    std::string TypeName() const override { return "VerticalChoicePopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void HookClickHandlers();
    void OnRepeat();
    void SetIndex(std::int32_t index);
    void RunAction(std::int32_t index) const;
    std::int32_t ActiveOptionCount() const;
    ChoiceOption* OptionAt(std::int32_t index) const;

    Action firstAction_;
    Action secondAction_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
    std::int32_t initialIndex_ = 0;
    std::int32_t index_ = 0;
    bool handlersHooked_ = false;
};

}  // namespace game
