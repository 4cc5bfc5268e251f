#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class GridRecordRowParts;
struct GridRecordEntry;

// A row of the two-column record list: the entry's text (markup removed) and number. Main thread only.
class GridRecordRow : public eng::MonoBehaviour {
public:
    void Clear();
    void SetData(const GridRecordEntry& entry);
    // The text highlighted, the number and its caption in the highlight colour (normal colour when off).
    void SetHighlighted(bool on);
    void SetNumberVisible(bool visible);

    eng::Ref<GridRecordRowParts> parts;

    std::string TypeName() const override { return "GridRecordRow"; }
};

}  // namespace game
