#include "game/ui/managers/PlayStatsHost.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/UiFader.h"

namespace game {

eng::Routine PlayStatsHost::LoadRoutine() {
    if (view_)
        co_return;
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no play statistics overlay for {}/{}; it "
                                          "shows nothing",
                                          TypeName(), kPrefabGroup, kPrefabKey));
        co_return;
    }
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
    if (!*loaded || view_)
        co_return;
    Adopt(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject()));
    if (!view_)
        eng::Debug::LogError(
            fmt::format("{}: no play statistics overlay in the prefab {}/{}; it shows nothing", TypeName(),
                        kPrefabGroup, kPrefabKey));
}

void PlayStatsHost::Adopt(eng::GameObject* copy) {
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
    if (!UiFader::HasInstance()) {
        if (onClosed)
            onClosed();
        return;
    }
    const eng::Ref<UiFader>& fader = UiFader::Instance();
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
