/*
 * Builds character pose sets from a layout text, the master data and the object registry.
 * ReadLayout supplies the pose names; BuildSet gets the asset group from CharacterGroup and
 * attaches the sprites registered under those names. MissingPoses then lists the names left
 * without a sprite. A missing layout or character is logged under the owner's name, and the caller
 * gets an empty or null result.
 */
#include "game/menu/save/WalkingPoseSets.h"

#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game {

ViewerLayoutRecord WalkingPoseSets::ReadLayout(const eng::TextAsset* text, std::string_view owner) {
    const std::string name =
        fmt::format("{}/{}", AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kLayoutName);
    if (!eng::Alive(text)) {
        eng::Debug::LogError(
            fmt::format("{}: the layout '{}' is not loaded; every pose is empty", owner, name));
        return {};
    }
    try {
        if (std::optional<ViewerLayoutRecord> record = eng::Json::FromJson<ViewerLayoutRecord>(text->text()))
            return std::move(*record);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("{}: the layout '{}' does not read ({}); every pose is empty", owner,
                                         name, error.what()));
    }
    // Reached after a caught error and also when the mapping gives no record.
    return {};
}

std::string WalkingPoseSets::CharacterGroup(std::int32_t characterId, std::string_view owner) {
    const CharacterRecord* record =
        MasterData::HasInstance() ? MasterData::Instance()->Get<CharacterRecord>(characterId) : nullptr;
    // Without a master data instance the record is null too, so that case takes the same warning
    // and empty result.
    if (record == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("{}: character {} is not in the master data; it is left out", owner, characterId));
        return {};
    }
    return record->GetNameKey();
}

std::unique_ptr<ViewerSpriteSet> WalkingPoseSets::BuildSet(const ViewerLayoutRecord& layout,
                                                           std::int32_t characterId, std::string_view owner) {
    const std::string group = CharacterGroup(characterId, owner);
    // A record whose name key is empty also ends here, not only a character without a record.
    if (group.empty())
        return nullptr;
    auto set = std::make_unique<ViewerSpriteSet>(layout);
    set->title = group;
    set->extraValue = characterId;
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // Without a store the list is empty, so the set is still returned, with its names but no
    // sprites added.
    const std::vector<std::string> inGroup =
        registry.HasStore() ? registry.GetAllInGroup(group) : std::vector<std::string>{};
    for (std::int32_t pose = 0; pose < kPoseCount; ++pose) {
        const std::string name = set->GetName(pose);
        // The group's names are checked first, so GetDirect is asked only for names the group
        // holds. A pose skipped here does not stop the others.
        if (name.empty() || std::find(inGroup.begin(), inGroup.end(), name) == inGroup.end())
            continue;
        if (eng::Sprite* sprite = AssetNameListTableB::GetDirect<eng::Sprite>(group, name))
            set->AddSprite(pose, sprite);
    }
    return set;
}

std::string WalkingPoseSets::MissingPoses(const ViewerSpriteSet& set) {
    std::string missing;
    for (std::int32_t pose = 0; pose < kPoseCount; ++pose) {
        const std::string name = set.GetName(pose);
        // With the names 'a', empty and 'c', and a sprite only for 'a', the result is "'c'": the
        // unnamed pose is not counted as missing.
        if (name.empty() || set.GetSprite(pose) != nullptr)
            continue;
        missing += fmt::format("{}'{}'", missing.empty() ? "" : ", ", name);
    }
    return missing;
}

}  // namespace game
