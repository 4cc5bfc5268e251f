/*
 * Runs the continue screen and carries out its two choices: restoring the latest save or returning
 * to the title. LoadRoutine loads the screen and wires both choices to this host. Either choice
 * reports failure through onResult at once, while success goes through Reveal and is reported only
 * when the fade has ended.
 */
#include "game/ui/hosts/ContinueScreenHost.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "game/core/log/Log.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/hosts/IContinueScreen.h"

namespace game {

IContinueScreen* ContinueScreenHost::screen() const {
    return slot_.Get();
}

IContinueScreen* ContinueScreenHost::Attach(eng::GameObject* made) {
    return slot_.Attach(made);
}

eng::Routine ContinueScreenHost::LoadRoutine() {
    co_yield LoadRoutineB();
    // A failed load leaves no screen, and then there is nothing to wire. The actions hold a plain
    // this, so the host has to outlive their use.
    if (IContinueScreen* loaded = screen()) {
        loaded->SetContinueAction([this] { ContinueFromLatestSave(); });
        loaded->SetTitleAction([this] { ReturnToTitle(); });
    }
}

eng::Routine ContinueScreenHost::LoadRoutineB() {
    return slot_.LoadRoutine(TypeName(), parent->gameObject());
}

void ContinueScreenHost::Show() {
    slot_.Required(TypeName()).Open();
}

void ContinueScreenHost::Hide() {
    slot_.Required(TypeName()).Close();
}

void ContinueScreenHost::Tick() {
    // Only a shown screen is stepped; a hidden one gets no frames.
    if (IsOpen())
        screen()->Tick();
}

bool ContinueScreenHost::IsOpen() const {
    return screen() != nullptr && screen()->IsShown();
}

void ContinueScreenHost::SetContinueAction(std::function<void()> action) {
    slot_.Required(TypeName()).SetContinueAction(std::move(action));
}

void ContinueScreenHost::SetTitleAction(std::function<void()> action) {
    slot_.Required(TypeName()).SetTitleAction(std::move(action));
}

void ContinueScreenHost::ContinueFromLatestSave() {
    // Read before the restore and used only for the log line, where 0 stands for no slot;
    // ContinueLatest alone decides whether the continue succeeded.
    const std::optional<SaveSlotRecord> latest = SaveManager::Instance().GetLatestSlot(false, false);
    if (!SaveManager::Instance().ContinueLatest()) {
        eng::Debug::LogWarning("ContinueScreenHost: there is no save to continue from, or it did not read");
        if (onResult)
            onResult(false);
        return;
    }
    Log::Instance().Write(LogLevel::General, "Continue: slot " + std::to_string(latest ? latest->slotId : 0) +
                                                 " restored; the field loads its saved place");
    Reveal();
}

void ContinueScreenHost::ReturnToTitle() {
    MainSceneOwner* owner = MainSceneOwner::Current();
    // Without a running main scene there is no state to change, so the choice fails without
    // starting a fade.
    if (owner == nullptr) {
        eng::Debug::LogWarning("ContinueScreenHost: no main scene runs to leave for the title");
        if (onResult)
            onResult(false);
        return;
    }
    owner->ChangeMainSceneState(kTitleState, nullptr);
    Reveal();
}

void ContinueScreenHost::Reveal() {
    const eng::Ref<UiFader>& fader = UiFader::Instance();
    eng::Ref<ContinueScreenHost> self = this;
    // Set before the fade starts so that its end can't be missed. The handle is tested when the
    // fade ends, because the host may be gone by then, and onResult is looked up at that moment
    // too.
    fader->onRevealed = [self] {
        if (self && self->onResult)
            self->onResult(true);
    };
    // Towards the transparent colour: the fade's end is then its target too, which the return to the title
    // waits for before it tears the field down.
    fader->CrossFade(kRevealSeconds, eng::Color::clear());
}

}  // namespace game
