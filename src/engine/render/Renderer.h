#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace eng {

// The base of the components that draw something; switching one off hides what it draws.
class Renderer : public Behaviour {
public:
    // The material shared with other renderers (not copied).
    Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void set_sharedMaterial(Material* value) {
        sharedMaterial_ = value;
        ownsMaterial_ = false;
    }
    // This renderer's own material: made on first use as a copy of the shared one (a new default-shader
    // material without one), which it replaces.
    Material* material();
    void set_material(Material* value) {
        sharedMaterial_ = value;
        ownsMaterial_ = true;
    }
    // Whether the renderer holds a material of its own (made by material() or given to set_material).
    bool ownsMaterial() const { return ownsMaterial_ && static_cast<bool>(sharedMaterial_); }
    // The values this renderer overrides its material with: read into a block, written back from one (an
    // empty block removes them).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

protected:
    Renderer() = default;

private:
    Ref<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace eng
