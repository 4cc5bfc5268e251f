#include "game/ui/hosts/ContinueScreenHost.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Errors.h"

#include "engine/core/Debug.h"
#include "game/state/save/SaveManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/hosts/IContinueScreen.h"

namespace game {

IContinueScreen* ContinueScreenHost::screen() const {
    return screenObject_ ? screen_ : nullptr;
}

IContinueScreen& ContinueScreenHost::Required() const {
    if (screen() == nullptr)
        throw eng::NullReferenceException("ContinueScreenHost: no screen is loaded");
    return *screen_;
}

IContinueScreen* ContinueScreenHost::Attach(eng::GameObject* made) {
    auto* found = made != nullptr ? made->GetComponent<IContinueScreen>() : nullptr;
    screenObject_ = found != nullptr ? made : nullptr;
    screen_ = found;
    return found;
}

eng::Routine ContinueScreenHost::LoadRoutine() {
    co_yield LoadRoutineB();
    if (IContinueScreen* loaded = screen()) {
        loaded->SetContinueAction([this] { ContinueFromLatestSave(); });
        loaded->SetTitleAction([this] { ReturnToTitle(); });
    }
}

eng::Routine ContinueScreenHost::LoadRoutineB() {
    auto ok = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, ok);
    if (!*ok)
        co_return;
    IContinueScreen* loaded = Attach(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent->gameObject()));
    if (loaded == nullptr) {
        eng::Debug::LogError(fmt::format("{}: the prefab {}/{} holds no continue screen", TypeName(),
                                         kPrefabGroup, kPrefabKey));
        co_return;
    }
    co_yield loaded->OpeningRoutine();
    loaded->FollowUp();
    co_yield nullptr;
}

void ContinueScreenHost::Show() {
    Required().Open();
}

void ContinueScreenHost::Hide() {
    Required().Close();
}

void ContinueScreenHost::Update() {
    if (IsOpen())
        screen_->Tick();
}

bool ContinueScreenHost::IsOpen() const {
    return screen() != nullptr && screen_->IsShown();
}

void ContinueScreenHost::SetContinueAction(std::function<void()> action) {
    Required().SetContinueAction(std::move(action));
}

void ContinueScreenHost::SetTitleAction(std::function<void()> action) {
    Required().SetTitleAction(std::move(action));
}

void ContinueScreenHost::ContinueFromLatestSave() {
    if (!SaveManager::Instance().ContinueLatest()) {
        eng::Debug::LogWarning("ContinueScreenHost: there is no save to continue from, or it did not read");
        if (onResult)
            onResult(false);
        return;
    }
    Reveal();
}

void ContinueScreenHost::ReturnToTitle() {
    MainSceneOwner* owner = MainSceneOwner::Current();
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
    fader->onRevealed = [self] {
        if (self && self->onResult)
            self->onResult(true);
    };
    fader->CrossFade(kRevealSeconds);
}

}  // namespace game
