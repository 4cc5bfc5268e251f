#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/managers/CaptionLabel.h"

namespace game {

// A caption set from a message key: the key's text without its icon tag, with the alignment asked for.
// Nothing without a label. Main thread only.
class KeyedCaption : public eng::MonoBehaviour {
public:
    eng::Ref<CaptionLabel> label;

    // The label hidden, emptied, in the normal colour and shown again.
    void Reset();
    void SetTextByKey(const std::string& key, eng::TextAnchor anchor);

    std::string TypeName() const override { return "KeyedCaption"; }
};

}  // namespace game
