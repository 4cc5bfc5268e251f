#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// Holds a frame view for its owner: the view's part, and the frame part that is told who owns it. Both
// operations do nothing without a view. Main thread only.
class FrameViewHolder : public eng::MonoBehaviour {
public:
    // The frame part of a view: the object that owns the frame.
    struct FramePart {
        eng::Ref<eng::Object> owner;
    };
    // A view with a part and a frame part.
    struct FrameView {
        eng::Ref<eng::Object> part;
        FramePart frame;
    };

    // Prefab setting; may be missing.
    std::optional<FrameView> frameView;

    // The view's part; null without a view.
    eng::Object* GetPart() const;
    // The owner stored into the view's frame part.
    void SetOwner(eng::Object* owner);

    std::string TypeName() const override { return "FrameViewHolder"; }
};

}  // namespace game
