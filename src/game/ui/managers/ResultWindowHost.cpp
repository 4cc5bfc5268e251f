/*
 * Makes the result window on first need, opens it with the pending result and steps it while
 * shown. Show opens an existing window directly; otherwise it starts a coroutine that loads the
 * window and opens it only if the host is still shown by then. The shown_ flag ties these
 * together: Show sets it, Hide clears it, and the frame update and the late open both test it.
 */
#include "game/ui/managers/ResultWindowHost.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/managers/IResultWindow.h"

namespace game {

IResultWindow* ResultWindowHost::window() const {
    // The raw interface pointer cannot tell whether its object still exists, so the Ref to the
    // same component is tested first.
    return windowComponent_ ? window_ : nullptr;
}

eng::Routine ResultWindowHost::LoadWindowRoutine() {
    if (window() != nullptr)
        co_return;
    // One load at a time: a second caller waits for the first.
    while (loading_)
        co_yield nullptr;
    // The load waited for may have made the window; if it failed, this caller goes on and tries
    // again itself.
    if (window() != nullptr)
        co_return;
    loading_ = true;
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey);
    if (!name.empty() && AssetLoader::HasInstance() && !IsNamedPrefabLoaded(kPrefabGroup, kPrefabKey)) {
        AssetLoadRequest request;
        if (request.Start<eng::GameObject>(kPrefabGroup, name, true))
            while (!request.Poll())
                co_yield nullptr;
    }
    loading_ = false;
    eng::GameObject* copy = CopyNamedPrefab(kPrefabGroup, kPrefabKey, windowRoot.get());
    IResultWindow* made = copy != nullptr ? copy->GetComponent<IResultWindow>() : nullptr;
    if (made == nullptr) {
        loadFailed_ = true;
        eng::Debug::LogError(std::string("ResultWindowHost: no battle result window from the prefab ") +
                             kPrefabGroup + "/" + kPrefabKey);
        co_return;
    }
    loadFailed_ = false;
    window_ = made;
    windowComponent_ = dynamic_cast<eng::Component*>(made);
    co_yield made->Initialise();
}

eng::Routine ResultWindowHost::LoadRoutine(std::function<void()> onLoaded) {
    co_yield LoadWindowRoutine();
    // Runs after a failed load too, so the action must check window() before using it.
    if (onLoaded)
        onLoaded();
}

void ResultWindowHost::Show(bool secondForm) {
    UserDataManager& user = UserDataManager::Instance();
    // Counted before the window is looked at, so the win stands even when no window can be made.
    // Call Show once per won battle, as each call adds one.
    user.SetVictoryCount(user.GetVictoryCount() + 1);
    UiExtensions::SetObjectActive(windowRoot.get(), true);
    shown_ = true;
    std::shared_ptr<const BattleRewardResult> result = std::move(pendingResult_);
    pendingResult_ = nullptr;
    if (result == nullptr)
        result = std::make_shared<BattleRewardResult>();
    if (IResultWindow* shownWindow = window())
        shownWindow->Open(std::move(result), secondForm);
    else if (!loadFailed_)
        StartCoroutine(OpenWhenMade(std::move(result), secondForm));
}

eng::Routine ResultWindowHost::OpenWhenMade(std::shared_ptr<const BattleRewardResult> result,
                                            bool secondForm) {
    co_yield LoadWindowRoutine();
    IResultWindow* made = window();
    if (shown_ && made != nullptr)
        made->Open(std::move(result), secondForm);
}

void ResultWindowHost::Show(std::shared_ptr<const BattleRewardResult> result, bool secondForm) {
    SetResult(std::move(result));
    Show(secondForm);
}

void ResultWindowHost::Hide() {
    UiExtensions::SetObjectActive(windowRoot.get(), false);
    shown_ = false;
    if (IResultWindow* shownWindow = window())
        shownWindow->Close();
}

void ResultWindowHost::Advance() {
    IResultWindow* shownWindow = window();
    if (shownWindow == nullptr || lastStepFrame_ == eng::Time::frameCount())
        return;
    // A call in frame 120 stores 120, and a second one in that frame returns above, so Update and
    // the battle together still give one step.
    lastStepFrame_ = eng::Time::frameCount();
    shownWindow->Tick();
}

bool ResultWindowHost::IsWindowDone() const {
    if (IResultWindow* shownWindow = window())
        return shownWindow->IsClosed();
    // While the window is still loading this is false and a waiting battle keeps waiting; after a
    // failed load it is true only between Show and Hide.
    return loadFailed_ && shown_;
}

void ResultWindowHost::Update() {
    if (shown_)
        Advance();
}

}  // namespace game
