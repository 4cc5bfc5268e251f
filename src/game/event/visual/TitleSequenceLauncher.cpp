/*
 * Loads the title sequence's prefab and keeps at most one instance of its effect, acting as the
 * handler that SharedContext holds. Load requests the prefab and IsLoaded reports on it; Show
 * makes the instance once the prefab is there and does nothing before that, so it can be called
 * repeatedly. Unload disposes of the instance before giving the prefab back.
 */
#include "game/event/visual/TitleSequenceLauncher.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/log/Log.h"
#include "game/event/visual/ITitleSequenceOwner.h"
#include "game/event/visual/TitleSequenceEffect.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

void TitleSequenceLauncher::RegisterType() {
    SharedContext::RegisterHandlerType(kTypeName, &TitleSequenceLauncher::Install);
}

void TitleSequenceLauncher::Install() {
    SharedContext::Instance().SetHandler(std::make_unique<TitleSequenceLauncher>());
}

TitleSequenceLauncher* TitleSequenceLauncher::Current() {
    // Null when SharedContext holds no handler or one of another type.
    return dynamic_cast<TitleSequenceLauncher*>(SharedContext::Instance().GetHandler());
}

bool TitleSequenceLauncher::Load() {
    if (!AssetLoader::HasInstance() || !AssetLoader::Instance())
        return false;
    requested_ = AssetLoader::Instance()->TryLoadByName<eng::GameObject>(kGroup, kName, false);
    return requested_;
}

bool TitleSequenceLauncher::IsLoaded() const {
    return requested_ && AssetLoader::HasInstance() && AssetLoader::Instance() &&
           AssetLoader::Instance()->IsLoadedByName(kGroup, kName);
}

void TitleSequenceLauncher::Show(ITitleSequenceOwner* owner) {
    // An effect that exists is kept with its first owner; the owner passed now is ignored, even
    // null.
    if (effect_) {
        effect_->RestartWaitTimer();
        return;
    }
    if (owner == nullptr || failed_ || !IsLoaded())
        return;
    eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kGroup, kName);
    eng::GameObject* made = prefab != nullptr ? eng::Instantiate(prefab, owner->GetParent()) : nullptr;
    TitleSequenceEffect* effect = made != nullptr ? made->GetComponent<TitleSequenceEffect>() : nullptr;
    if (effect == nullptr) {
        // Asked for once: a prefab without the effect is not made again on every later call.
        failed_ = true;
        if (made != nullptr)
            eng::Object::Destroy(made);
        Log::Instance().WriteWarning(LogLevel::General,
                                     fmt::format("TitleSequenceLauncher: the prefab '{}' / '{}' has no title "
                                                 "sequence effect; the title shows none",
                                                 kGroup, kName));
        return;
    }
    effect_ = effect;
    // Begin comes straight after creation because the effect's Start reads the owner to choose
    // between idling and playing.
    effect->Begin(owner);
}

void TitleSequenceLauncher::StopWaitTimer() {
    if (effect_)
        effect_->StopWaitTimer();
}

void TitleSequenceLauncher::Dispose() {
    if (effect_)
        effect_->Dispose();
    effect_ = nullptr;
}

void TitleSequenceLauncher::Unload() {
    // The instance goes first, as it was made from the prefab being unloaded. failed_ is not
    // reset, so a prefab without the effect is not tried again after a reload.
    Dispose();
    if (requested_ && AssetLoader::HasInstance() && AssetLoader::Instance())
        AssetLoader::Instance()->UnloadByName(kGroup, kName);
    requested_ = false;
}

}  // namespace game
