#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/message/AnchoredListWindow.h"

namespace game {

// The confirmation window beside the message window: the options its prefab holds (yes and no, their labels
// filled from the message table when the view is made), shown at the current message view's confirmation
// anchor with a given option selected. The picked index goes to the script variables' choice result (see
// AnchoredListWindow). The UI scene root initialises it and steps it once a frame; the choice presenter
// shows it. Without a message window, a current view or the window's view, Show only keeps the index: the
// window stays idle and not busy. Main thread only.
class MessageConfirmWindow : public MonoSingleton<MessageConfirmWindow> {
public:
    static constexpr const char* kPrefabGroup = "ui_popup";
    static constexpr const char* kPrefabKey = "MessageConfirmList";

    // Scene setting: the view is made under it (under the window itself when unset).
    eng::Ref<eng::GameObject> viewParent;

    // Makes the view, which fills its labels and hides, and enters state 0.
    void Initialize();
    // Keeps the index; busy, the view at the confirmation anchor, state 1 requested.
    void Show(std::int32_t initialIndex);
    void Tick() { window_.Tick(); }

    bool IsBusy() const { return window_.IsBusy(); }
    std::int32_t CurrentState() const { return window_.CurrentState(); }
    std::int32_t initialIndex() const { return initialIndex_; }
    IChoiceListView* view() const { return window_.view(); }

    std::string TypeName() const override { return "MessageConfirmWindow"; }

private:
    AnchoredListWindow window_;
    std::int32_t initialIndex_ = 0;
};

}  // namespace game
