/*
 * Builds the time-limit frame and the countdown read-out and registers a builder for each.
 * Register installs the copiers first, then passes each name and builder to a helper that finds
 * the address in the registry group. A builder runs later, on the root object it is handed.
 */
#include "game/app/SampleTimeLimitPrefabs.h"

#include <string>
#include <utility>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/CountdownDisplay.h"
#include "game/ui/managers/CountdownLabels.h"
#include "game/ui/managers/TimeLimitFrame.h"
#include "game/ui/managers/TimeLimitPrefabCopies.h"

namespace game {

namespace {

eng::Text* TimeLimitLabel(eng::GameObject* parent, const char* name, float x) {
    eng::GameObject* object = UiChild(parent, name);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_anchoredPosition({x, 0.0f});
    return object->AddComponent<eng::Text>();
}

// A missing store, group or name each ends with nothing registered. An address already in the
// catalogue keeps its builder, so a repeated call changes nothing there.
void RegisterTimeLimitBuilder(const char* name, eng::PrefabCatalog::Builder builder) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const RegistryGroup* group = registry.GetGroup(SampleTimeLimitPrefabs::kGroup);
    const std::string* address = group != nullptr ? group->Find(name) : nullptr;
    if (address != nullptr && !eng::PrefabCatalog::Contains(*address))
        eng::PrefabCatalog::Register(*address, std::move(builder));
}

}  // namespace

void SampleTimeLimitPrefabs::Register() {
    RegisterTimeLimitPrefabCopiers();
    RegisterTimeLimitBuilder(kFrameName, BuildFrame);
    RegisterTimeLimitBuilder(kDisplayName, BuildDisplay);
}

void SampleTimeLimitPrefabs::BuildFrame(eng::GameObject* root) {
    root->AddComponent<TimeLimitFrame>()->content = UiChild(root, "Content");
}

void SampleTimeLimitPrefabs::BuildDisplay(eng::GameObject* root) {
    auto* labels = root->AddComponent<CountdownLabels>();
    labels->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    // The separator sits at 0 with the minutes and seconds 24 units to either side, so the
    // read-out is symmetric about its anchor. All three are children of the canvas group's object,
    // so its alpha covers them together.
    labels->minutesLabel = TimeLimitLabel(root, "Minutes", -24.0f);
    labels->separatorLabel = TimeLimitLabel(root, "Separator", 0.0f);
    labels->secondsLabel = TimeLimitLabel(root, "Seconds", 24.0f);
    root->AddComponent<CountdownDisplay>()->labels = labels;
}

}  // namespace game
