#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/field/map/FieldPreloadSet.h"
#include "game/system/tasks/ITask.h"

namespace game {

// The assets the field needs besides its maps: seven asset groups by asset type (group name -> asset names,
// loaded in list order), the preload set, and the two tables of assets the configuration adds (group ->
// name -> loaded object). LoadAll starts every load, IsAllLoaded tells when everything arrived, UnloadAll
// gives it back. One instance per engine, created on first use; the main scene root holds it while it lives.
class FieldSpriteEffectManager {
public:
    static constexpr std::size_t kTypeCount = 7;
    using Groups = std::map<std::string, std::vector<std::string>>;
    using ExtraTable = std::map<std::string, std::map<std::string, eng::Ref<eng::Object>>>;

    // The fixed groups of the field's common assets, by type: the common marks, the emote balloons, the
    // cursors and the shadows (type 1); the characters' sprite atlases and the walkers (type 2); the field
    // sounds and the jingles (type 3); two groups kept empty (type 7). All but the characters' atlases are
    // text assets in the sample data.
    static constexpr const char* kCommonGroup = "field_common";
    static constexpr const char* kEmoteGroup = "field_emotes";
    static constexpr const char* kCursorGroup = "field_cursors";
    static constexpr const char* kShadowGroup = "field_shadows";
    static constexpr const char* kCharacterGroup = "field_characters";
    static constexpr const char* kWalkerGroup = "field_walkers";
    static constexpr const char* kSoundGroup = "field_sounds";
    static constexpr const char* kJingleGroup = "field_jingles";
    static constexpr const char* kReservedGroupA = "field_reserved_a";
    static constexpr const char* kReservedGroupB = "field_reserved_b";
    // The type whose groups hold the characters' sprite atlases (only kCharacterGroup loads as atlases).
    static constexpr std::size_t kCharacterType = 1;
    // The one name each configured object asset group contributes.
    static constexpr const char* kConfiguredName = "settings";

    // One sprite effect the field's start-up sets up: its value pairs, of which the set-up hands on the
    // first.
    struct SpriteEffectEntry {
        std::vector<std::pair<std::int32_t, std::int32_t>> values;
    };

    FieldSpriteEffectManager();

    static const std::shared_ptr<FieldSpriteEffectManager>& Instance();

    // Starts the load of every (group, name) of the seven types, then the field objects' own assets.
    void LoadAll();
    // Every (group, name) is loaded and the field objects report loaded; stops at the first missing one.
    bool IsAllLoaded() const;
    void UnloadAll();
    TaskPtr GetLoadTask() const { return FieldPreloadSet::BuildLoadTask(preloadSet_); }
    const Groups& GetGroups(std::size_t type) const { return groups_.at(type); }
    const std::shared_ptr<FieldPreloadSet>& GetPreloadSet() const { return preloadSet_; }
    // The sprite effects the field's start-up walks, in order; none so far.
    const std::vector<SpriteEffectEntry>& GetSpriteEffectEntries() const { return spriteEffects_; }

    // The named assets the field's resource catalogue offers its builders (by key); empty until its owner
    // fills it.
    using NamedAssets = std::map<std::string, eng::Ref<eng::Object>>;
    const std::shared_ptr<NamedAssets>& GetCatalog() const { return catalog_; }
    static void BuildExtraTables();
    static void UnloadExtra();
    template <class T>
    static T* GetExtraA(const std::string& group, const std::string& name) {
        return dynamic_cast<T*>(Find(ExtraA().get(), group, name));
    }
    template <class T>
    static T* GetExtraB(const std::string& group, const std::string& name) {
        return dynamic_cast<T*>(Find(ExtraB().get(), group, name));
    }
    static bool HasExtraA(const std::string& group, const std::string& name) {
        return Find(ExtraA().get(), group, name) != nullptr;
    }
    static bool HasExtraB(const std::string& group, const std::string& name) {
        return Find(ExtraB().get(), group, name) != nullptr;
    }

private:
    std::shared_ptr<NamedAssets> catalog_ = std::make_shared<NamedAssets>();
    static eng::Object* Find(const ExtraTable* table, const std::string& group, const std::string& name);
    static std::unique_ptr<ExtraTable>& ExtraA();
    static std::unique_ptr<ExtraTable>& ExtraB();

    std::array<Groups, kTypeCount> groups_;
    std::shared_ptr<FieldPreloadSet> preloadSet_ = std::make_shared<FieldPreloadSet>();
    std::vector<SpriteEffectEntry> spriteEffects_;
};

}  // namespace game
