#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// The asset groups a battle's entry effects need, loaded before the battle: the field's effect group, the
// entry effects' group (which holds the main effect asset) and the battle's effect group. Groups the
// registry does not know are left out. Main thread only.
class FieldEffectAssetSet {
public:
    FieldEffectAssetSet();

    // The main effect asset: the text of the battle's effect rules, in the entry effects' group.
    static constexpr const char* kMainAssetName = "effect_rules";
    static const char* GetMainGroup();

    // Asks the asset loader for the main effect asset; false when the registry does not hold it (logged).
    static bool RequestMain();
    static bool IsMainLoaded();
    // Starts loading every prefab of every listed group the registry knows.
    void LoadAll() const;
    // Every listed group the registry knows is loaded (true for an empty or dropped list).
    bool IsAllLoaded() const;
    static bool Contains(const std::string& group);
    void Release() { groups_.reset(); }

    const std::optional<std::vector<std::string>>& GetGroups() const { return groups_; }
    void SetGroups(std::vector<std::string> groups) { groups_ = std::move(groups); }

private:
    std::optional<std::vector<std::string>> groups_;
};

}  // namespace game
