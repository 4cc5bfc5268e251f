/*
 * Offers choices in one of two lists: a standard one made by Initialize and a window list loaded
 * on request, with current_ telling which is in use. Showing a list fills its rows and requests
 * kSelect; Tick enters that state, which binds the input, and later passes the input on. A
 * decision stores the index and requests kEnd, which hides the list. Both lists are made after a
 * load, so each use checks that the list is there.
 */
#include "game/ui/message/ChoiceListWindow.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/GroupLoadWait.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/ui/message/AnchoredListWindow.h"
#include "game/ui/message/MessageWindow.h"

namespace game {

namespace {
// Keeps the copy's list view in the slot; without one, one error naming the prefab.
void TakeList(ViewSlot<IChoiceListView>& slot, eng::GameObject* copy, const std::string& group,
              const std::string& name) {
    // The copy may be null, since LoadWindowList passes on the result of a missing prefab; that
    // case ends in this error too.
    if (slot.Take(copy) == nullptr)
        eng::Debug::LogError(
            fmt::format("ChoiceListWindow: no list view from the prefab {}/{}", group, name));
}
}  // namespace

eng::GameObject* ChoiceListWindow::ListParent() {
    return parent ? parent.get() : gameObject();
}

// The slot is read on each call, so a list that was destroyed gives null and not an old pointer.
IChoiceListView* ChoiceListWindow::current() const {
    return current_ == 1 ? standardList() : current_ == 2 ? windowList() : nullptr;
}

void ChoiceListWindow::Initialize() {
    if (!states_.HasCurrentState()) {
        states_.AddState(kIdle);
        states_.AddState(
            kSelect, [this] { OnSelectEnter(); },
            [this] {
                if (IChoiceListView* list = current())
                    list->UpdateInput();
            });
        states_.AddState(kEnd, [this] {
            // Cleared even when no list is current. current_ stays as it is, so GetSelectedIndex
            // still asks the same list after it is hidden.
            shown_ = false;
            if (IChoiceListView* list = current())
                list->Hide();
        });
    }
    states_.ChangeState(kIdle);
    // Drops a request left from before a repeated Initialize, which the next Tick would otherwise
    // enter.
    requestedState_ = kIdle;
    if (!standardList_)
        StartCoroutine(MakeStandardList());
}

eng::Routine ChoiceListWindow::MakeStandardList() {
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kListGroup, kListKey, loaded);
    // The load takes frames, and another Initialize may have filled the slot meanwhile; its list
    // is kept.
    if (!*loaded || standardList_)
        co_return;
    TakeList(standardList_, CopyNamedPrefab(kListGroup, kListKey, ListParent()), kListGroup, kListKey);
    if (IChoiceListView* list = standardList()) {
        list->Initialize();
        list->Hide();
    }
}

void ChoiceListWindow::Tick() {
    // Updated first, so that a decision made by this input, which requests kEnd, is seen by the
    // comparison below and hides the list in the same Tick.
    states_.Update();
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void ChoiceListWindow::Show(IChoiceListView* list, const std::vector<std::string>& entries) {
    shown_ = true;
    // The rows are filled before kSelect is entered, because entering it numbers and binds them.
    list->ShowEntries(entries);
    requestedState_ = kSelect;
}

void ChoiceListWindow::ShowList(const std::vector<std::string>& entries) {
    IChoiceListView* list = standardList();
    if (list == nullptr)
        return;
    // Set along with the request: the states find their list through current_, not through the
    // pointer passed to Show.
    current_ = 1;
    Show(list, entries);
}

void ChoiceListWindow::ShowListAtWindow(const std::vector<std::string>& entries) {
    IChoiceListView* list = windowList();
    if (list == nullptr)
        return;
    current_ = 2;
    eng::Transform* anchor =
        MessageWindow::HasInstance() ? MessageWindow::Instance()->GetListAnchor() : nullptr;
    // Without a message window or an anchor the list stays where it is and is still shown.
    if (anchor != nullptr) {
        const eng::Vector2 screen =
            eng::RectTransformUtility::WorldToScreenPoint(SceneRootHooks::UiCamera(), anchor->position());
        // The list takes the anchor's screen coordinates as its position, with z set to 0.
        windowList_.component()->transform()->set_position({screen.x, screen.y, 0.0f});
    }
    Show(list, entries);
}

std::int32_t ChoiceListWindow::GetSelectedIndex() const {
    const IChoiceListView* list = current();
    return list != nullptr ? list->SelectedIndex() : 0;
}

void ChoiceListWindow::OnSelectEnter() {
    IChoiceListView* list = current();
    if (list == nullptr)
        return;
    // The first callback only plays the sound; the second ends the selection.
    list->SetCallbacks([](std::int32_t) { AnchoredListWindow::PlayWindowSe(); },
                       [this](std::int32_t index) { OnDecide(index); });
    list->IndexRows();
    list->BindRowClicks();
    list->Open(0);
}

void ChoiceListWindow::OnDecide(std::int32_t index) {
    // Written before kEnd is requested, so the result is in place when shown_ clears.
    ScriptVariables::Instance().SetChoiceResult(index);
    AnchoredListWindow::PlayWindowSe();
    requestedState_ = kEnd;
}

void ChoiceListWindow::PrepareWindowListAsync(std::function<void()> done) {
    if (windowList() != nullptr)
        return;
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError(fmt::format("ChoiceListWindow: no asset loader to load '{}' of group '{}'",
                                         kWindowListName, group));
        return;
    }
    // The coroutine runs on the asset loader, so the window can go away during the load; it is
    // therefore held by a Ref and checked after the wait. The lambda takes its data as parameters
    // because a coroutine copies those into its frame, while captures would end with the temporary
    // lambda.
    AssetLoader::Instance()->StartCoroutine(
        [](eng::Ref<ChoiceListWindow> window, std::string name, std::function<void()> then) -> eng::Routine {
            auto loaded = std::make_shared<bool>(false);
            co_yield LoadPrefabGroupOverFrames("ChoiceListWindow", name, kWindowListName, loaded);
            if (!*loaded || !window)
                co_return;
            // Two calls made before the load ends both get here: the first makes the list, the
            // second finds it and only runs its callback.
            if (window->windowList() == nullptr)
                window->LoadWindowList();
            // The callback is skipped when no list could be made, so its caller can count on
            // having one.
            if (window->windowList() != nullptr && then)
                then();
        }(eng::Ref<ChoiceListWindow>(this), group, std::move(done)));
}

void ChoiceListWindow::LoadWindowList() {
    // Looks the prefab up without loading it, so the group has to be loaded first. A missing
    // loader or prefab gives a null copy.
    eng::GameObject* prefab =
        AssetLoader::HasInstance()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, kWindowListName)
            : nullptr;
    eng::GameObject* copy = prefab != nullptr ? eng::Instantiate(prefab, ListParent()->transform()) : nullptr;
    TakeList(windowList_, copy, group, kWindowListName);
    if (IChoiceListView* list = windowList()) {
        list->Initialize();
        list->Hide();
    }
}

void ChoiceListWindow::DestroyWindowList() {
    windowList_.Destroy();
    // Leaves the standard list alone if that is the current one. With the slot empty, the window
    // list can be prepared again.
    if (current_ == 2)
        current_ = 0;
}

void ChoiceListWindow::LoadGroup() {
    // Only starts the load; IsGroupLoaded tells when it is done, and answers false while there is
    // no asset loader.
    StartPrefabGroupLoad(group);
}

bool ChoiceListWindow::IsGroupLoaded() const {
    return AssetLoader::HasInstance() && AssetLoader::Instance()->IsGroupLoaded(group);
}

}  // namespace game
