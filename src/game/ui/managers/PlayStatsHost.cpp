/*
 * Drives one overlay held in a view slot: loading fills the slot, and opening, closing and
 * stepping go through it. The screen fade is optional, so the overlay also works when no fader
 * exists.
 */
#include "game/ui/managers/PlayStatsHost.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/UiFader.h"
#include "game/ui/managers/HostedViewLoader.h"

namespace game {

eng::Routine PlayStatsHost::LoadRoutine() {
    HostedViewLoader::Lines lines{
        fmt::format("{}: the name table names no play statistics overlay for {}/{}; it shows nothing",
                    TypeName(), kPrefabGroup, kPrefabKey),
        fmt::format("{}: no play statistics overlay in the prefab {}/{}; it shows nothing", TypeName(),
                    kPrefabGroup, kPrefabKey)};
    // Both lambdas hold this host, so it must outlive the returned routine.
    return HostedViewLoader::Load(
        TypeName(), kPrefabGroup, kPrefabKey, std::move(lines), [this] { return static_cast<bool>(view_); },
        [this] { Adopt(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject())); });
}

void PlayStatsHost::Adopt(eng::GameObject* copy) {
    // A null result from Take skips the setup; otherwise Init comes before Close, the first call
    // made on a new overlay.
    if (IPlayStatsView* made = view_.Take(copy)) {
        made->Init();
        made->Close();
    }
}

void PlayStatsHost::Open() {
    IPlayStatsView* shown = view_.get();
    if (shown == nullptr)
        return;
    shown->Open();
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(kFadeSeconds);
}

void PlayStatsHost::Close(std::function<void()> onClosed) {
    IPlayStatsView* shown = view_.get();
    if (shown == nullptr)
        return;
    shown->Close();
    // With no fade to wait for, the action runs before Close returns.
    if (!UiFader::HasInstance()) {
        if (onClosed)
            onClosed();
        return;
    }
    const eng::Ref<UiFader>& fader = UiFader::Instance();
    // Set before the fade starts, so the fader already holds the action when it reveals the
    // screen.
    fader->onRevealed = std::move(onClosed);
    fader->CrossFade(kFadeSeconds);
}

void PlayStatsHost::Tick() {
    if (IsOpen())
        view_->Tick();
}

bool PlayStatsHost::IsOpen() const {
    return view_ && view_->IsOpen();
}

}  // namespace game
