#include "game/ui/managers/TimeLimitHud.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/CountdownOverlayHost.h"

namespace game {

void TimeLimitHud::Setup() {
    if (display_ || settingUp_)
        return;
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kFrameKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no frame for {}/{}; it shows nothing",
                                          TypeName(), kPrefabGroup, kFrameKey));
        return;
    }
    StartCoroutine(SetupRoutine());
}

eng::Routine TimeLimitHud::SetupRoutine() {
    settingUp_ = true;
    auto frameLoaded = std::make_shared<bool>(false);
    auto displayLoaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kFrameKey, frameLoaded);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabGroup, displayLoaded);
    settingUp_ = false;
    if (!*frameLoaded || !*displayLoaded || display_)
        co_return;
    eng::GameObject* frameCopy =
        CopyNamedPrefab(kPrefabGroup, kFrameKey, parent ? parent.get() : gameObject());
    ITimeLimitFrame* made = frameCopy != nullptr ? frameCopy->GetComponent<ITimeLimitFrame>() : nullptr;
    eng::GameObject* displayCopy =
        made != nullptr ? CopyNamedPrefab(kPrefabGroup, kPrefabGroup, made->GetContent()) : nullptr;
    Adopt(frameCopy, displayCopy);
    if (!display_)
        eng::Debug::LogError(fmt::format("{}: no frame and read-out from the prefabs {}/{} and {}/{}",
                                         TypeName(), kPrefabGroup, kFrameKey, kPrefabGroup, kPrefabGroup));
}

void TimeLimitHud::Adopt(eng::GameObject* frameCopy, eng::GameObject* displayCopy) {
    if (frame_.Take(frameCopy) == nullptr) {
        if (displayCopy != nullptr)
            eng::Object::Destroy(displayCopy);
        return;
    }
    if (ICountdownView* made = display_.Take(displayCopy)) {
        made->Initialize();
        UiExtensions::SetComponentActive(display_.component(), false);
    }
}

void TimeLimitHud::Reattach() {
    if (!display_ || !frame_)
        return;
    if (eng::GameObject* content = frame_->GetContent())
        display_.component()->transform()->SetParent(content->transform(), false);
}

void TimeLimitHud::Tick() {
    if (!display_)
        return;
    const bool flag = ConfigManager::Instance().GetSwitch5();
    if (flag != cachedFlag_)
        Reattach();
    CountdownOverlayHost::StepCountdown(display_);
    cachedFlag_ = flag;
}

}  // namespace game
