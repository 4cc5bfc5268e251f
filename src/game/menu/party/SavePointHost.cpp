/*
 * Runs visits to a save point's party panel. Open starts a coroutine that loads and makes the
 * panel on first use, then resets and shows it; Update steps the panel and watches for Cancel;
 * Close hides it. Two flags carry the visit: open_ covers it from the request on, loading
 * included, while shown_ is set once the panel is up, and Update does nothing until both are set.
 * The panel is kept between visits.
 */
#include "game/menu/party/SavePointHost.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/party/SavePointPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/facades/SavePointSeams.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

namespace {
// The members the panel's rows show, in row order, for the log.
std::string ShownMembers(const SavePointPanel& panel) {
    std::string members;
    for (const eng::Ref<MemberRowController>& row : panel.memberRows) {
        const MemberRowController* shown = row.get();
        // Missing rows, inactive rows and rows without a character are left out, so two filled
        // rows of four give "member rows: A, B".
        if (shown == nullptr || !shown->gameObject()->activeSelf() || shown->character() == nullptr)
            continue;
        members += (members.empty() ? "" : ", ") + shown->character()->GetName();
    }
    return members.empty() ? "no member rows" : "member rows: " + members;
}
}  // namespace

void SavePointHost::Awake() {
    // A host that is not registered leaves the seams alone, so they keep pointing at the one that
    // is.
    if (!RegisterInstance())
        return;
    SavePointSeams& seams = SavePointSeams::Current();
    const eng::Ref<SavePointHost> self(this);
    seams.open = [self] {
        if (self)
            self->Open();
    };
    seams.isOpen = [self] { return self && self->IsOpen(); };
}

void SavePointHost::OnDestroy() {
    // Only the registered host clears the seams; a rejected duplicate going away must not cut off
    // the live one. The check comes before the base class's OnDestroy so that it reads the
    // registration as it still stands.
    if (HasInstance() && Instance().get() == this) {
        SavePointSeams::Current().open = nullptr;
        SavePointSeams::Current().isOpen = nullptr;
    }
    MonoSingleton::OnDestroy();
}

void SavePointHost::Open() {
    if (open_)
        return;
    // Set before the coroutine starts, so that another Open during the loading returns at once.
    open_ = true;
    shown_ = false;
    StartCoroutine(OpenRoutine());
}

eng::Routine SavePointHost::OpenRoutine() {
    if (!panel_ && !failed_) {
        // The dialog the panel asks in is made by the panel itself from the loaded prefab: both load first.
        const std::string detailName = NameMapTable::Instance().GetName<eng::GameObject>(
            SavePointPanel::kDetailGroup, SavePointPanel::kDetailKey);
        // Receives the outcome of the load and is read after the yield; the panel's own prefab is
        // not tried if this one fails.
        auto detailOk = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), SavePointPanel::kDetailGroup, detailName, detailOk);
        auto ok = std::make_shared<bool>(false);
        if (*detailOk)
            co_yield PopupPrefabLoad::Await(TypeName(), kGroup, kPanelName, ok);
        eng::GameObject* made =
            *ok ? PopupPrefabLoad::Instantiate(TypeName(), kGroup, kPanelName, parent.get()) : nullptr;
        SavePointPanel* found = made != nullptr ? made->GetComponent<SavePointPanel>() : nullptr;
        if (made != nullptr && found == nullptr)
            PopupPrefabLoad::ReportFailure(TypeName(), kGroup, kPanelName, "has no save point panel");
        if (found == nullptr) {
            // Nothing here clears this again: later calls to Open skip the loading and end at the
            // check for a live panel below.
            failed_ = true;
        } else {
            panel_ = found;
            // The host steps the panel; the engine does not.
            found->set_enabled(false);
            found->Initialize(this);
        }
    }
    SavePointPanel* shown = panel_.get();
    if (!eng::Alive(shown)) {
        open_ = false;
        co_return;
    }
    shown->ResetState();
    shown->SetShown(true);
    shown_ = true;
    Log::Instance().Write(LogLevel::General, "Save point: the panel opens, " + ShownMembers(*shown));
}

void SavePointHost::Update() {
    SavePointPanel* shown = panel_.get();
    if (!open_ || !shown_ || !eng::Alive(shown))
        return;
    shown->Update();
    // The panel's step can end the visit through ClosePanel, so open_ is checked again. Cancel
    // counts only in state 0 with the dialog hidden.
    if (!open_ || shown->CurrentState() != 0 || shown->IsDetailActive())
        return;
    if (InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::Cancel))
        Close();
}

void SavePointHost::Close() {
    open_ = false;
    shown_ = false;
    if (SavePointPanel* shown = panel_.get(); eng::Alive(shown))
        shown->SetShown(false);
    Log::Instance().Write(LogLevel::General, "Save point: the panel closes");
}

}  // namespace game
