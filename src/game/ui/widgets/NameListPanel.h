#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/NameListLabel.h"

namespace game {

// One entry a name list shows: an id and its display name; hidden entries are left out of the list.
struct NameListEntry {
    std::int32_t id = 0;
    std::string name;
    bool hidden = false;
};

// What a name list panel shows (a battle unit's display data): its entries, some possibly absent.
struct NameListSource {
    std::vector<std::shared_ptr<NameListEntry>> entries;
};

// A battle label listing the distinct names of a unit's entries, separated by kSeparator: an entry whose id
// was listed already is left out, but still counts for whether a separator follows. Main thread only.
class NameListPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kSeparator = ",";
    static constexpr const char* kSpacing = " ";

    // Stores the source, makes the label when there is none and writes it.
    void SetSource(std::shared_ptr<const NameListSource> shown);
    // Nothing while the content root has children; otherwise a copy of the label prefab under it.
    void EnsureLabel();
    // Nothing without a label; an empty text without a source.
    void Refresh();
    // Every child of the content root, from the final one back.
    void ClearContent();
    bool HasContent() const;

    eng::Ref<eng::GameObject> contentRoot;
    eng::Ref<eng::GameObject> labelPrefab;
    std::shared_ptr<const NameListSource> source;
    std::vector<std::int32_t> shownIds;
    eng::Ref<NameListLabel> label;

    std::string TypeName() const override { return "NameListPanel"; }
};

}  // namespace game
