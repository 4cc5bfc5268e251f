#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class FieldMapServices;

// Places its target at a captured base position plus five times an offset, wrapped into the loop rectangle of
// its loop-map source on looping maps.
class PositionOffsetTarget : public eng::MonoBehaviour {
public:
    static constexpr float kOffsetScale = 5.0f;

    void Init(eng::Component* value);
    void CaptureBase();
    void Apply(const eng::Vector3& offset);
    // The source of the loop rectangle; may be none (no wrapping). Not owned.
    void SetLoopSource(const FieldMapServices* source) { loopSource_ = source; }
    const eng::Vector3& GetBase() const { return base_; }

    std::string TypeName() const override { return "PositionOffsetTarget"; }

private:
    eng::Ref<eng::Component> target_;
    const FieldMapServices* loopSource_ = nullptr;
    eng::Vector3 base_;
};

}  // namespace game
