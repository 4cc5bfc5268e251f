#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/field/render/TransportEntry.h"

namespace eng {
class Object;
class Transform;
}  // namespace eng

namespace game {

// Where the transports' terrain rules come from: the use-terrain array of a row of the use-terrain rule
// table and the pass-terrain array of a row of the pass-terrain rule table (one element per terrain
// attribute, 1 = yes). By default ints 1 onwards of the `table51` (use) and `table56` (pass) rows.
struct TransportTerrainRules {
    std::function<std::vector<std::int32_t>(std::int32_t ruleRow)> useTerrain;
    std::function<std::vector<std::int32_t>(std::int32_t ruleRow)> passTerrain;

    static TransportTerrainRules Default();
};

// The registry of every transport the game knows (`table50` rows, in table order), loaded once when the
// field starts, with the questions the field asks about them and the per-map references each holds. The
// transport manager owns one; nothing else makes a table. Main thread only.
//
// Kinds are small integers: 1 on foot; the fixed kind sets below decide what can be boarded, what moves on
// the ground and whose view is parked on a map.
class TransportTable {
public:
    static constexpr std::array<std::int32_t, 8> kBoardableKinds{2, 3, 4, 6, 7, 8, 9, 10};
    static constexpr std::array<std::int32_t, 4> kGroundKinds{1, 2, 5, 6};
    static constexpr std::array<std::int32_t, 8> kParkedViewKinds{3, 2, 4, 6, 7, 8, 9, 10};
    static constexpr std::array<std::int32_t, 2> kNoSubstituteKinds{11, 12};
    // Kind -> factor; every kind not listed has 0.
    static const std::map<std::int32_t, float>& KindFactors();

    template <std::size_t N>
    static bool InSet(const std::array<std::int32_t, N>& set, std::int32_t kind) {
        for (std::int32_t member : set)
            if (member == kind)
                return true;
        return false;
    }

    explicit TransportTable(TransportTerrainRules rules = TransportTerrainRules::Default());

    // Reads every transport row with its terrain rules. A row whose type id names no use-terrain rule row is
    // an ArgumentException naming both ids; a rule array shorter than the attribute count an
    // IndexOutOfRangeException naming the rule row; a repeated transport id an ArgumentException naming it.
    // Nothing is kept from a load that fails.
    void Load();

    TransportEntry* Find(std::int32_t id) const;
    // As Find; with availableOnly an entry that is not available gives null.
    TransportEntry* FindEntry(std::int32_t id, bool availableOnly) const;
    // The last kind-1 entry in table order.
    TransportEntry* FindDefault() const;
    bool IsRideable(std::int32_t id, bool availableOnly) const;
    bool IsParkedViewKind(std::int32_t id, bool includeUnavailable) const;
    // The entry exists, is available and of the ground set.
    bool IsGroundKind(std::int32_t id) const;
    void ForEach(const std::function<void(std::int32_t id, std::int32_t graphicId)>& action) const;
    // The id of the first entry whose actor is the object; 0 when none and for a missing object.
    std::int32_t FindIdByActor(const eng::Object* object) const;
    // The engine layer of the live view object and of its direct children.
    static void SetViewLayer(TransportEntry& entry, std::int32_t layer);
    // Every view to the layer, then re-parented under the parent keeping its world position.
    void MoveViews(std::int32_t layer, eng::Transform* parent);
    void ReleaseViews();
    void ResetAll();
    // Every view object switched off (only where it differs).
    void HideViewRoots();
    void Dispose();

    // The entries in table order.
    const std::vector<TransportEntry*>& Entries() const { return order_; }

    // The rows of the terrain attribute table (`table83`); 0 without master data.
    static std::int32_t GetAttributeCount();
    // A new array of the attribute count; a source given must be at least that long (ArgumentException
    // otherwise) and its first elements are copied. Answers the count.
    std::int32_t CopyAttributeArray(std::vector<std::int32_t>& target,
                                    const std::vector<std::int32_t>* source) const;
    std::int32_t GetUseTerrain(std::vector<std::int32_t>& target, std::int32_t ruleRow) const;
    std::int32_t GetPassTerrain(std::vector<std::int32_t>& target, std::int32_t ruleRow) const;

private:
    std::optional<TransportTerrainRules> ruleHolder_;
    std::map<std::int32_t, std::unique_ptr<TransportEntry>> entries_;
    std::vector<TransportEntry*> order_;
};

}  // namespace game
