#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"

namespace game {

// The field view's start-up holder: start-up hands it the render target of camera entry 13 (the map graphics
// camera) and runs its start-up routine before the prefabs are made. It keeps the target for the field's map
// graphics and nothing else yet; its routine ends at once. One instance, made on first use; main thread only.
class FieldViewManager {
public:
    static FieldViewManager& Instance();

    // Takes camera entry 13's target texture (none while that entry or the camera manager is missing) and
    // resets the state; logs that the manager is initialised.
    void Init();
    eng::Routine StartupRoutine();

    eng::RenderTexture* GetRenderTarget() const { return renderTarget_.get(); }
    bool IsInitialized() const { return initialized_; }

private:
    eng::Ref<eng::RenderTexture> renderTarget_;
    bool initialized_ = false;
};

}  // namespace game
