#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class CostEntryRow;
class EntryListHeaderParts;
class IdPairRecord;

// The header of a list of cost entry rows: resets its captions and values and binds every row it heads to
// one click callback.
class EntryListHeader : public eng::MonoBehaviour {
public:
    eng::Ref<EntryListHeaderParts> parts;

    // Both groups shown with their captions, then every row bound to the callback with index 0. A header
    // without parts is the null-reference error.
    void Reset(std::function<void(const std::shared_ptr<IdPairRecord>&)> onEntryClicked);
    void SetFirstValue(const std::string& text);
    void SetSecondValues(const std::string& textA, const std::string& textB);
    // One colour on both values and the caption of the second group.
    void SetSecondGroupColor(std::uint32_t packedColour);
    const std::vector<eng::Ref<CostEntryRow>>& rows() const;

    std::string TypeName() const override { return "EntryListHeader"; }
};

}  // namespace game
