#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class CostEntryRow;

// The parts of the header above a list of cost entry rows: two caption-and-value groups (the second with two
// values) and the rows it heads. Missing labels are skipped.
class EntryListHeaderParts : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<CostEntryRow>> rows;
    eng::Ref<eng::Text> firstCaption;
    eng::Ref<eng::Text> firstValue;
    eng::Ref<eng::Text> secondValueA;
    eng::Ref<eng::Text> secondValueB;
    eng::Ref<eng::Text> secondCaption;

    // Every label hidden and emptied; the first caption in the caption colour, the others in the normal one.
    void Clear();
    void ShowFirstGroup();
    void ShowSecondGroup();
    void ShowAll();
    void SetFirstValue(const std::string& text);
    void SetSecondValues(const std::string& textA, const std::string& textB);
    void SetFirstCaptionColor(std::uint32_t packedColour);
    void SetFirstValueColor(std::uint32_t packedColour);
    void SetSecondValueAColor(std::uint32_t packedColour);
    void SetSecondValueBColor(std::uint32_t packedColour);
    void SetSecondCaptionColor(std::uint32_t packedColour);

    std::string TypeName() const override { return "EntryListHeaderParts"; }
};

}  // namespace game
