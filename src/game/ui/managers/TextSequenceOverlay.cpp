#include "game/ui/managers/TextSequenceOverlay.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {

eng::Routine TextSequenceOverlay::InitRoutine() {
    if (IsNamedPrefabLoaded(kPrefabGroup, kPrefabKey) && view() != nullptr) {
        view()->Initialize();
        co_return;
    }
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey);
    if (name.empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no panel for {}/{}; it shows nothing",
                                          TypeName(), kPrefabGroup, kPrefabKey));
        co_return;
    }
    loading_ = true;
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
    loading_ = false;
    if (!*loaded)
        co_return;
    if (view() == nullptr &&
        panel_.Take(CopyNamedPrefab(kPrefabGroup, kPrefabKey,
                                    viewParent ? viewParent.get() : gameObject())) == nullptr) {
        eng::Debug::LogError(fmt::format("{}: no panel from the prefab {}/{}; it shows nothing", TypeName(),
                                         kPrefabGroup, kPrefabKey));
        co_return;
    }
    view()->Initialize();
}

void TextSequenceOverlay::Adopt(eng::GameObject* copy) {
    if (ISequencePanel* panel = panel_.Take(copy))
        panel->Initialize();
}

void TextSequenceOverlay::Play(const std::vector<std::string>& texts, std::int32_t packedColor,
                               float fadeInSeconds, float fadeOutSeconds, float holdSeconds) {
    StartCoroutine(PlayRoutine(texts, packedColor, fadeInSeconds, fadeOutSeconds, holdSeconds));
}

eng::Routine TextSequenceOverlay::PlayRoutine(std::vector<std::string> texts, std::int32_t packedColor,
                                              float fadeInSeconds, float fadeOutSeconds, float holdSeconds) {
    sequenceStarted_ = true;
    if (view() == nullptr && !loading_)
        co_yield InitRoutine();
    // Another caller's load may still run: its end decides.
    while (view() == nullptr && loading_)
        co_yield nullptr;
    ISequencePanel* panel = view();
    if (panel == nullptr)
        co_return;
    panel_.ShowView();
    panel->SetParameters(texts, packedColor, fadeInSeconds, fadeOutSeconds, holdSeconds);
    panel->Start();
}

void TextSequenceOverlay::Hide() {
    sequenceStarted_ = false;
    panel_.Hide();
}

}  // namespace game
