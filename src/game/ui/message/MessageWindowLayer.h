#pragma once

#include <array>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One screen layer of the message window: five anchor points the views are placed on (the default one,
// then the second to fifth).
class MessageWindowLayer final : public eng::MonoBehaviour {
public:
    static constexpr int kAnchorCount = 5;

    std::array<eng::Ref<eng::RectTransform>, kAnchorCount> anchors;

    // The anchor of that index (0 the default one); null when missing or out of range.
    eng::RectTransform* GetAnchor(int index) const;
    // The layer takes the reference's size, so its anchors follow the screen it lays the window out on.
    void SetLayoutReference(eng::RectTransform* reference);
    eng::RectTransform* GetLayoutReference() const { return layoutReference_.get(); }

    std::string TypeName() const override { return "MessageWindowLayer"; }

private:
    eng::Ref<eng::RectTransform> layoutReference_;
};

}  // namespace game
