#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// Turns a logical asset reference (a group and a key) into the name under which the asset is stored in the
// object registry's group of the same name. Prefab names and sprite names are kept apart: a group exists only
// in the tables it was added to. The names are data: the text asset at kAddress, read once when the table
// is made (see data/README.md). Main thread only.
class NameMapTable {
public:
    // The table's file in the data folder.
    static constexpr const char* kAddress = "ui/name_map";

    using Group = std::vector<std::pair<std::string, std::string>>;
    using Table = std::vector<std::pair<std::string, Group>>;

    // Made on first use from the data folder; a missing file gives empty tables and one warning naming it.
    static NameMapTable& Instance();
    // Replaces the table (tests, another data folder); null drops it, so the next Instance reads again.
    static void SetInstance(std::unique_ptr<NameMapTable> table);

    NameMapTable() = default;
    // Reads the names from the JSON text: {"prefab": {group: {key: name}}, "sprite": {...}}. A text that does
    // not read, or a group or name of the wrong shape, throws ArgumentException naming the place.
    static std::unique_ptr<NameMapTable> FromJson(const std::string& text);

    // The asset name registered for the key: prefab names for a game object, sprite names for a sprite, the
    // empty text for any other asset type, an unknown group or an unknown key.
    template <class T>
    std::string GetName(const std::string& group, const std::string& key) const {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return Find(prefabNames_, group, key);
        else if constexpr (std::is_same_v<T, eng::Sprite>)
            return Find(spriteNames_, group, key);
        else
            return {};
    }

    const Table& prefabNames() const { return prefabNames_; }
    const Table& spriteNames() const { return spriteNames_; }

    // --- the common set: the prefabs the interface needs before a screen of it shows ----------------------
    // The prefab groups of the common set: every prefab the table names in them belongs to it. The title
    // menu's group so far; the rest of the set comes with the screens that use it.
    static const std::vector<std::string>& CommonGroups();
    // Starts loading the common set. A name the object registry does not know is an error naming the group
    // and the name; it is not waited for.
    void StartCommonLoads();
    // Every asset of the common set is loaded, or can never arrive (its load failed: an error naming the
    // group and the name, once), so a wait on it always ends. True before StartCommonLoads.
    bool AreCommonLoadsDone();
    // Unloads the common set's assets again.
    void UnloadCommon();

private:
    static std::string Find(const Table& table, const std::string& group, const std::string& key);

    Table prefabNames_;
    Table spriteNames_;
    // The common set's loads in progress or done: group, name and whether its failure was reported.
    struct CommonLoad {
        std::string group;
        std::string name;
        bool failed = false;
    };
    std::vector<CommonLoad> commonLoads_;
};

}  // namespace game
