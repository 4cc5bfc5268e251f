#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Sprite;
class SpriteAtlas;
class TextAsset;
}  // namespace eng

namespace game {

// Turns a logical asset reference (an asset type, a group and a key) into the name under which the asset is
// stored in the object registry's group of the same name, and loads the interface assets the screens need
// before anything shows (the start-up set). Prefab, sprite and atlas names are kept apart: a group exists
// only in the tables it was added to. The names are data: the text asset at kAddress, read once when the
// table is made (see data/README.md); the file's groups keep their order, and the start-up set takes its
// groups by their place in it. Main thread only.
class NameMapTable {
public:
    // The table's file in the data folder.
    static constexpr const char* kAddress = "ui/name_map";

    // The prefab, sprite and atlas tables hold this many groups, in this order; the start-up set is made of
    // the groups at the places below.
    static constexpr std::size_t kPrefabGroups = 20;
    static constexpr std::size_t kSpriteGroups = 5;
    static constexpr std::size_t kAtlasGroups = 1;

    enum class Kind { Prefab, Sprite, Atlas };

    using Group = std::vector<std::pair<std::string, std::string>>;
    using Table = std::vector<std::pair<std::string, Group>>;

    // What the file's reader takes from outside the file: the battle-implementation rule (which picks the
    // file of a composed name listed with two) and the records of master tables (for the groups and the tag
    // sprites made from a table): (id, text of the column) per record in table order, empty for a table that
    // has not loaded.
    struct Sources {
        std::int32_t ruleMode = 0;
        std::function<std::vector<std::pair<std::int32_t, std::string>>(const std::string& table, int column)>
            records;
        // The variant's edits of the window group (prefab group 7) and the list-window group (prefab group
        // 8), given each group's entries after it is read; empty: kept as read.
        std::function<void(Group&)> editWindowNames;
        std::function<void(Group&)> editListWindowNames;
    };

    // Made on first use from the data folder, with the running configuration's rule and master data; a
    // missing file gives empty tables and one warning naming it; a file that does not read throws, and the
    // next call tries again.
    static NameMapTable& Instance();
    // Replaces the table (tests, another data folder); null drops it, so the next Instance reads again.
    static void SetInstance(std::unique_ptr<NameMapTable> table);
    // The sources of the running game: ConfigManager's rule and the loaded master tables.
    static Sources RunningSources();

    NameMapTable() = default;
    // Reads the table from the file's JSON text (format in data/README.md). A text that does not read, a
    // group listed twice, a key listed twice, a value of the wrong shape or a table without its groups throws
    // FormatException naming the file, the group and the key.
    static std::unique_ptr<NameMapTable> FromJson(const std::string& text, const Sources& sources);
    // With no rule (0) and no master records.
    static std::unique_ptr<NameMapTable> FromJson(const std::string& text);

    // The asset name registered for the key: prefab names for a game object, sprite names for a sprite,
    // atlas names for a sprite atlas, the empty text for any other asset type, an unknown group or key.
    template <class T>
    std::string GetName(const std::string& group, const std::string& key) const {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return Find(prefabNames_, group, key);
        else if constexpr (std::is_same_v<T, eng::Sprite>)
            return Find(spriteNames_, group, key);
        else if constexpr (std::is_same_v<T, eng::SpriteAtlas>)
            return Find(atlasNames_, group, key);
        else
            return {};
    }

    const Table& prefabNames() const { return prefabNames_; }
    const Table& spriteNames() const { return spriteNames_; }
    const Table& atlasNames() const { return atlasNames_; }
    const Table& TableOf(Kind kind) const;

    // Inline-icon tag -> sprite name in the tag-icon atlas; icon-kind name -> sprite name in the kind-icon
    // atlas (each kind twice: its name for the normal sprite, its name and the suffix for the highlighted
    // one); sprites already taken out of an atlas. Read and written by their users.
    std::map<std::string, std::string> tagSpriteNames;
    std::map<std::string, std::string> kindSpriteNames;
    // What follows a kind's name in kindSpriteNames for its highlighted sprite.
    std::string kindSpriteSuffix;
    std::map<std::string, eng::Ref<eng::Sprite>> atlasSpriteCache;

    // The four keys of the window group whose prefabs the start-up set loads and awaits.
    const std::vector<std::string>& commonWindowKeys() const { return commonWindowKeys_; }
    // The name of the sprite the start-up set takes from each extra sprite group of the run.
    const std::string& preloadSpriteName() const { return preloadSpriteName_; }
    // The registry group every asset of which the start-up set loads, awaits and releases.
    const std::string& commonRegistryGroup() const { return registryGroup_; }
    // The group of a table at a place (0-based); ArgumentOutOfRangeException past the table's end.
    const std::string& GroupAt(Kind kind, std::size_t place) const;

    // Where the start-up set reads the run's extra sprite groups (the shared run context's, which the
    // start-up chain installs; the run context sits above this folder). Empty: none.
    using GroupsSource = std::function<std::vector<std::string>()>;
    static GroupsSource& ExtraSpriteGroupsSource();

    // --- loads ---------------------------------------------------------------------------------------------
    // Starts loading the start-up set: the first cursor prefab, the prefab groups 1 to 4, 14 and 18, the
    // sprite groups 5 and 3, the four common windows, the run's extra sprites and the common registry group.
    // A name the object registry lacks is logged and skipped. A table without its file has no start-up set.
    void StartCommonLoads();
    // Whether the awaited part of the start-up set is loaded (the cursor, prefab groups 1 to 3, sprite group
    // 5, the common windows, the run's extra sprites, the common registry group); groups 4, 14, 18 and sprite
    // group 3 are not awaited. An awaited asset that can never arrive throws, so a wait on it ends: a group
    // or name the registry lacks (FileNotFoundException naming both), or a load that ended without it
    // (IOException naming it).
    bool AreCommonLoadsDone();
    // Releases prefab groups 1 to 3, sprite group 5 and the common registry group, starts the release of
    // unused assets and asks for a collection; nothing else of the start-up set goes.
    void UnloadCommon();
    // Starts loading every asset of the three tables.
    void LoadAll();
    // Whether every asset of the three tables is loaded (each is checked, also after one that is not).
    bool IsAllLoaded();
    // Every asset of the table's group (a group the table lacks: nothing).
    void LoadGroup(Kind kind, const std::string& group);
    bool AreGroupsLoaded(const std::vector<std::string>& groups, Kind kind);
    void UnloadGroups(const std::vector<std::string>& groups, Kind kind);

private:
    static std::string Find(const Table& table, const std::string& group, const std::string& key);
    // The name of a key of the table's group; KeyNotFoundException naming both when it has none.
    const std::string& Lookup(const Table& table, const std::string& group, const std::string& key) const;
    // A prefab whose address has no builder but a data file (the message window's views, which their reader
    // builds from the file) loads as that file.
    static bool IsDataFilePrefab(const std::string& group, const std::string& name);
    static void TryLoad(Kind kind, const std::string& group, const std::string& name);
    // True when loaded, false while loading; throws for an asset that cannot arrive.
    static bool AwaitLoaded(const std::string& group, const std::string& name);
    std::vector<std::string> RunPreloadGroups() const;

    Table prefabNames_;
    Table spriteNames_;
    Table atlasNames_;
    std::vector<std::string> commonWindowKeys_;
    std::string preloadSpriteName_;
    std::string registryGroup_;
    // The done-line is written once per start.
    bool commonReported_ = true;
};

}  // namespace game
