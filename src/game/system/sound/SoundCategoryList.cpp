/*
 * Builds category objects from the engine's mix information and finds them by index or name. The
 * list owns them through unique pointers, so pointers it has handed out stay valid when a later
 * Refresh grows the vector.
 */
#include "game/system/sound/SoundCategoryList.h"

#include "engine/core/Debug.h"
#include "game/system/sound/SoundEngine.h"

namespace game {

void SoundCategoryList::Refresh() {
    if (!SoundEngine::IsActive()) {
        eng::Debug::LogError("SoundCategoryList: the sound engine is not running; no categories were read");
        return;
    }
    for (CategoryInfo& info : SoundMixInfo::ReadCategoryInfo())
        categories.push_back(std::make_unique<SoundCategory>(std::move(info)));
}

SoundCategory* SoundCategoryList::Get(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return categories[static_cast<std::size_t>(index)].get();
}

// The scan runs in list order, so after a second Refresh the object from the first set is still
// the one found.
SoundCategory* SoundCategoryList::FindByName(std::string_view name) const {
    for (const auto& category : categories)
        if (category->GetName() == name)
            return category.get();
    return nullptr;
}

}  // namespace game
