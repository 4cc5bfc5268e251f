/*
 * Runs a list view through the idle, open and closed states. Request and Pick only set
 * requestedState_; Tick makes the change after updating the current state, so a pick made during
 * that update closes the window in the same Tick. The view arrives later from a coroutine and may
 * be missing, so the state steps check for it.
 */
#include "game/ui/message/AnchoredListWindow.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void AnchoredListWindow::Initialize(eng::MonoBehaviour& host, const std::string& owner,
                                    const std::string& group, const std::string& key, eng::GameObject* parent,
                                    Steps steps) {
    // The states are built once but read steps_ when they run, so a repeated Initialize can
    // replace the steps. The open and close steps must be set; only the made step may be empty.
    steps_ = std::move(steps);
    if (!states_.HasCurrentState()) {
        states_.AddState(kIdle);
        states_.AddState(
            kOpen,
            [this] {
                if (IChoiceListView* shown = view()) {
                    shown->SetCallbacks([](std::int32_t) { PlayWindowSe(); },
                                        [this](std::int32_t index) { Pick(index); });
                    steps_.open(*shown);
                }
            },
            [this] {
                if (IChoiceListView* shown = view())
                    shown->UpdateInput();
            });
        states_.AddState(kClosed, [this] {
            busy_ = false;
            if (IChoiceListView* shown = view())
                steps_.close(*shown);
        });
    }
    // Both are set to idle, or the next Tick would enter a request left from before.
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
    if (!view_)
        host.StartCoroutine(MakeView(owner, group, key, eng::Ref<eng::GameObject>(parent)));
}

eng::Routine AnchoredListWindow::MakeView(std::string owner, std::string group, std::string key,
                                          eng::Ref<eng::GameObject> parent) {
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(owner, group, key, loaded);
    // Initialize can run again during the wait and start a second load; the view that was made
    // first stays.
    if (!*loaded || view_)
        co_return;
    if (view_.Take(CopyNamedPrefab(group, key, parent.get())) == nullptr) {
        eng::Debug::LogError(fmt::format("{}: no list view from the prefab {}/{}; the window does not open",
                                         owner, group, key));
        co_return;
    }
    if (steps_.made)
        steps_.made(*view_.get());
}

bool AnchoredListWindow::Request(eng::Transform* anchor) {
    IChoiceListView* shown = view();
    // busy_ is not set on this path, so a caller waiting for the window to finish is not held up.
    if (anchor == nullptr || shown == nullptr)
        return false;
    busy_ = true;
    shown->PlaceAtTarget(anchor->gameObject());
    // The open step runs in a later Tick, and not again if the window is already open.
    requestedState_ = kOpen;
    return true;
}

void AnchoredListWindow::Tick() {
    states_.Update();
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void AnchoredListWindow::PlayWindowSe() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Confirm);
}

void AnchoredListWindow::Pick(std::int32_t index) {
    // Stored before the close is requested, so the result is there by the time busy_ clears.
    ScriptVariables::Instance().SetChoiceResult(index);
    PlayWindowSe();
    requestedState_ = kClosed;
}

}  // namespace game
