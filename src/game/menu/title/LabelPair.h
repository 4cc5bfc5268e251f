#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game::title {

// Two text labels shown together (a member block's name and availability caption). Every operation skips a
// missing label. Main thread only.
class LabelPair : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> first;
    eng::Ref<eng::Text> second;

    // Both labels hidden, emptied and given the normal text colour.
    void Reset();
    // Reset, then both shown again.
    void ResetAndShow();
    void ShowBoth();
    void SetFirstText(const std::string& text);
    void SetSecondText(const std::string& text);
    void SetFirstColor(std::uint32_t packedColour);
    void SetSecondColor(std::uint32_t packedColour);

    std::string TypeName() const override { return "title::LabelPair"; }
};

}  // namespace game::title
