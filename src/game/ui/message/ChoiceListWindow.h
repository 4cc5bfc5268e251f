#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StateMachine.h"
#include "game/core/ViewSlot.h"
#include "game/ui/message/IChoiceListView.h"

namespace game {

// The list window of a question's answers: the standard list, made when the window is initialised, or the
// window list, loaded on demand and placed at the screen position of the message window's list anchor. A
// show requests state 1 (select: the list opens and reads the input each frame); a decide writes the index
// into the script variables' choice result, plays the decide sound and requests state 2 (end: hidden, not
// shown). Requested states are taken by the next Tick, never by the request itself. The UI scene root
// initialises it and steps it once a frame; the choice presenters drive it. Main thread only.
class ChoiceListWindow : public MonoSingleton<ChoiceListWindow> {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kSelect = 1;
    static constexpr std::int32_t kEnd = 2;
    // The name table's group and key of the standard list.
    static constexpr const char* kListGroup = "ui_popup";
    static constexpr const char* kListKey = "ChoiceList";
    // The registry group and name of the window list.
    static constexpr const char* kWindowListGroup = "ui_choice_list";
    static constexpr const char* kWindowListName = "ChoiceWindowList";

    // The registry group the window list loads from.
    std::string group = kWindowListGroup;
    // Scene setting: the lists are made under it (under the window itself when unset).
    eng::Ref<eng::GameObject> parent;

    // Builds the states, enters state 0 and requests 0, and makes the standard list (prepared and hidden; its
    // prefab loaded over frames when it is not loaded yet). A list that cannot be made is named in one error;
    // ShowList then does nothing.
    void Initialize();
    void Tick();

    void ShowList(const std::vector<std::string>& entries);
    // Nothing without a window list.
    void ShowListAtWindow(const std::vector<std::string>& entries);
    void Close() { requestedState_ = kEnd; }
    bool IsShown() const { return shown_; }
    // The cursor index of the current list; 0 without one.
    std::int32_t GetSelectedIndex() const;

    // Nothing when the window list exists (done is not called). Otherwise loads the group over frames on the
    // asset loader, makes the window list and calls done; each call while a load runs starts its own wait. A
    // load that fails, or a group or name the registry lacks, ends the wait with one error naming both; the
    // window stays without its list and done is not called.
    void PrepareWindowListAsync(std::function<void()> done);
    // Makes the window list from the loaded group now (replacing none that exists).
    void LoadWindowList();
    void DestroyWindowList();
    // Starts loading the group (its prefabs).
    void LoadGroup();
    bool IsGroupLoaded() const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }
    IChoiceListView* standardList() const { return standardList_.get(); }
    IChoiceListView* windowList() const { return windowList_.get(); }
    IChoiceListView* current() const;

    std::string TypeName() const override { return "ChoiceListWindow"; }

private:
    eng::Routine MakeStandardList();
    void OnSelectEnter();
    void OnDecide(std::int32_t index);
    void Show(IChoiceListView* list, const std::vector<std::string>& entries);
    eng::GameObject* ListParent();

    StateMachine<std::int32_t> states_;
    ViewSlot<IChoiceListView> standardList_;
    ViewSlot<IChoiceListView> windowList_;
    // Which of the two is current: 0 none, 1 the standard list, 2 the window list.
    int current_ = 0;
    std::int32_t requestedState_ = kIdle;
    bool shown_ = false;
};

}  // namespace game
