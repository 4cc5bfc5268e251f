#include "game/menu/save/CloudScreenParts.h"

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableA.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game::save {

void CloudButtonPart::Bind(std::function<void()> action) const {
    LabeledButton::BindClick(button.get(), std::move(action));
}

void CloudButtonPart::SetLabel(const std::string& text) const {
    UiExtensions::SetTextSafe(label.get(), text);
}

void CloudButtonPart::SetLabelColor(const eng::Color& colour) const {
    UiExtensions::SetColorSafe(label.get(), colour);
}

void CloudButtonPart::SetMarkActive(bool active) const {
    UiExtensions::SetObjectActive(mark.get(), active);
}

void CloudScreenParts::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::string CloudScreenParts::Text(std::int32_t place) {
    return FixedText::Get(place);
}

std::string CloudScreenParts::Caption(std::int32_t first, std::int32_t second) {
    return Text(first) + kSeparator + Text(second);
}

eng::GameObject* CloudScreenParts::MakeObject(const char* name, eng::Transform* parent, const char* owner) {
    // The cloud screens' prefabs sit in the slot screens' registry group beside the listed nine: they are
    // loaded by the mode that shows them, not by the slot screens' LoadAll.
    // The loader throws for a name its registry group does not hold: ask the registry first.
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(AssetNameListTableA::kGroup, name)
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(AssetNameListTableA::kGroup, name)
            : nullptr;
    if (prefab == nullptr) {
        eng::Debug::LogError(
            fmt::format("{}: the prefab {}/{} is not loaded", owner, AssetNameListTableA::kGroup, name));
        return nullptr;
    }
    return eng::PrefabCatalog::Instantiate(prefab, parent);
}

void CloudScreenParts::LogMissingComponent(const char* name, const char* owner) {
    eng::Debug::LogError(fmt::format("{}: the prefab {}/{} lacks the component it needs", owner,
                                     AssetNameListTableA::kGroup, name));
}

}  // namespace game::save
