#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Object;
}  // namespace eng

namespace game {

class MasterRecord;
struct ChartNode;

// What scene set B's chart screens load and choose: the assets of its two fixed groups, each node's picture
// (string 0 of its node row, in the node group), and two tables of destination rows by destination group:
// the representative row of each group (the destination screen fills it) and the row chosen at the set's
// start. Loads go through the asset loader; with none, nothing is requested and nothing counts as loaded.
// One per engine; main thread only.
class ChartAssetCache {
public:
    static constexpr const char* kCommonGroup = "chart_common";
    static constexpr const char* kNodeGroup = "chart_node";

    static ChartAssetCache& Instance();

    // Requests every asset of the two fixed groups.
    void StartFixedLoads();
    // The first fixed group is loaded (a group the registry lacks, which StartFixedLoads warns of, holds
    // nothing to wait for).
    bool AreFixedLoadsDone() const;
    // Requests the node's picture; a node without a picture name requests nothing.
    void RequestNodeAssets(const ChartNode& node);
    bool IsNodeAssetLoaded(const ChartNode& node) const;
    // The loaded picture of the node; null while it is not loaded.
    eng::Object* GetNodeAsset(const ChartNode& node) const;
    // Unloads what the cache requested and empties both tables.
    void Release();

    // The picture's name of a node: its row's string 0; empty without a row.
    static std::string NodeAssetName(const ChartNode& node);

    std::map<std::int32_t, const MasterRecord*> destinations;
    std::map<std::int32_t, const MasterRecord*> selectedVariants;
    // The record list's grouping: the first row of each group of the grouped table, once its asset loaded.
    std::map<std::int32_t, const MasterRecord*> listRows;

private:
    bool fixedRequested_ = false;
    std::vector<std::string> requestedNodeAssets_;
};

}  // namespace game
