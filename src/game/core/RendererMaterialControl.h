#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Drives one float and two colours on its object's renderer, through the renderer's own material copy. The
// renderer is fetched by GetRenderer and SetTwoColors only; SetFloat, ResetFloat and SetMaterial use the
// one fetched last and throw NullReferenceException when there is none (never fetched, or forgotten by
// ResetFloat).
class RendererMaterialControl : public eng::MonoBehaviour {
public:
    eng::Renderer* GetRenderer();
    void SetFloat(const std::string& name, float value);
    // The float last set goes back to 0 and the renderer is forgotten.
    void ResetFloat();
    // NullReferenceException on an object without a renderer.
    void SetTwoColors(const std::string& name1, const eng::Color& color1, const std::string& name2,
                      const eng::Color& color2);
    void SetMaterial(eng::Material* material);
    static void DestroyObject(eng::Object* object);

    std::string floatName;
    eng::Ref<eng::Renderer> cachedRenderer;
    std::string TypeName() const override { return "RendererMaterialControl"; }

private:
    eng::Renderer& Cached(const char* operation);
};

}  // namespace game
