/*
 * Makes a renderer's own material on demand; an owned one that has become null is replaced by a
 * new default material.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

namespace eng {

Material* Renderer::material() {
    Material* shared = sharedMaterial_.get();
    if (ownsMaterial_ && shared != nullptr)
        return shared;
    Material* own = shared != nullptr ? Material::CreateCopy(*shared) : Material::Create("Sprites/Default");
    sharedMaterial_ = own;
    ownsMaterial_ = true;
    return own;
}

}  // namespace eng
