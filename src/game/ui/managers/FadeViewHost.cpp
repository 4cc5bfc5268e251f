#include "game/ui/managers/FadeViewHost.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/UiFader.h"

namespace game {

eng::Routine FadeViewHost::LoadRoutine() {
    co_yield LoadViewRoutine();
}

eng::Routine FadeViewHost::LoadViewRoutine() {
    if (view_)
        co_return;
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no view for {}/{}; it fades without one",
                                          TypeName(), kPrefabGroup, kPrefabKey));
        co_return;
    }
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
    if (!*loaded || view_)
        co_return;
    Adopt(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject()));
    if (!view_)
        eng::Debug::LogError(fmt::format("{}: no view from the prefab {}/{}; it fades without one",
                                         TypeName(), kPrefabGroup, kPrefabKey));
}

void FadeViewHost::Adopt(eng::GameObject* copy) {
    if (IPanelView* made = view_.Take(copy)) {
        made->Initialize();
        made->Close();
    }
}

void FadeViewHost::FadeOutAndClose(std::function<void()> onRevealed) {
    Close();
    if (!UiFader::HasInstance())
        return;
    UiFader& fader = *UiFader::Instance();
    fader.CrossFadeToColor(0.0f);
    fader.CrossFade(duration);
    fader.onRevealed = std::move(onRevealed);
}

void FadeViewHost::FadeIn(std::function<void()> onCovered) {
    if (!UiFader::HasInstance())
        return;
    UiFader& fader = *UiFader::Instance();
    fader.CrossFadeToColor(duration);
    fader.onCovered = std::move(onCovered);
}

void FadeViewHost::OpenAndFade() {
    if (IPanelView* shown = view())
        shown->Open();
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(duration);
}

void FadeViewHost::Close() {
    if (IPanelView* shown = view())
        shown->Close();
}

bool FadeViewHost::IsOpen() const {
    const IPanelView* shown = view();
    return shown != nullptr && shown->IsOpen();
}

void FadeViewHost::Tick() {
    if (IsOpen())
        view()->Tick();
}

}  // namespace game
