#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class AlignedCaptionLabelParts;

// An entry name with its icon, left-aligned or centred, and an optional caption under it. Missing parts are
// skipped.
class AlignedCaptionLabel : public eng::MonoBehaviour {
public:
    eng::Ref<AlignedCaptionLabelParts> parts;

    void Clear();
    // The name without its icon tag (the icon shown from the tag, hidden without one), aligned middle-left or
    // middle-centre.
    void SetName(const std::string& text, bool alignLeft);
    // An empty text keeps the caption shown now.
    void SetCaption(const std::string& text);
    void SetCaptionVisible(bool show);

    std::string TypeName() const override { return "AlignedCaptionLabel"; }
};

}  // namespace game
