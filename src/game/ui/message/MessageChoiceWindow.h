#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/message/AnchoredListWindow.h"

namespace game {

// The choice window beside the message window: the options an event script gives as texts, shown at the
// current message view's choice anchor. The picked index goes to the script variables' choice result (see
// AnchoredListWindow). The UI scene root initialises it and steps it once a frame; the choice presenter
// shows it. Without a message window, a current view or the window's view, Show does nothing and the window
// stays idle and not busy. Main thread only.
class MessageChoiceWindow : public MonoSingleton<MessageChoiceWindow> {
public:
    static constexpr const char* kPrefabGroup = "ui_popup";
    static constexpr const char* kPrefabKey = "MessageChoiceList";

    // Scene setting: the view is made under it (under the window itself when unset).
    eng::Ref<eng::GameObject> viewParent;

    // Makes the view (which looks up its cursor and hides), enters state 0, then puts the view at the
    // message window's choice anchor when there is one.
    void Initialize();
    // Busy, the view at the choice anchor showing the texts (an empty text hides its entry; texts past the
    // view's entries are left out and named in a warning), state 1 requested.
    void Show(const std::vector<std::string>& texts);
    // The state machine's step, then the change to the requested state.
    void Tick() { window_.Tick(); }

    bool IsBusy() const { return window_.IsBusy(); }
    std::int32_t CurrentState() const { return window_.CurrentState(); }
    IChoiceListView* view() const { return window_.view(); }

    std::string TypeName() const override { return "MessageChoiceWindow"; }

private:
    AnchoredListWindow window_;
};

}  // namespace game
