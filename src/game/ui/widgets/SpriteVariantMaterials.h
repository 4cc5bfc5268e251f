#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// What a sprite-variant widget drives, set up in the scene: the image that shows the variant's sprite, the
// graphics that get the private materials, the two sprite lists and the tint colours by variant, and the two
// material templates.
class SpriteVariantSettings : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> targetImage;
    std::vector<eng::Ref<eng::Graphic>> graphics;
    std::vector<eng::Ref<eng::Sprite>> spritesA;
    std::vector<eng::Ref<eng::Sprite>> spritesB;
    eng::Ref<eng::Material> templateA;
    std::vector<eng::Color> colours;
    eng::Ref<eng::Material> templateB;

    std::string TypeName() const override { return "SpriteVariantSettings"; }
};

// Gives a group of graphics private copies of two materials and switches them between numbered variants, each
// a pair of sprites and a tint colour (the shader's kTintProperty) of every graphic but the final one.
class SpriteVariantMaterials : public eng::MonoBehaviour {
public:
    static constexpr const char* kTintProperty = "_TintColor";

    // Copy A for every graphic but the final one, copy B for the final one.
    void CreateMaterials();
    // Every graphic's material removed; both copies destroyed and forgotten.
    void ReleaseMaterials();
    // ArgumentOutOfRangeException for an index outside the lists.
    void SelectVariant(std::int32_t index);
    // The target image shows sprite B when `second`, else sprite A; nothing without a target image.
    void ApplySprite(bool second);

    eng::Ref<SpriteVariantSettings> settings;
    eng::Ref<eng::Sprite> spriteA;
    eng::Ref<eng::Sprite> spriteB;
    eng::Ref<eng::Material> materialA;
    eng::Ref<eng::Material> materialB;

    std::string TypeName() const override { return "SpriteVariantMaterials"; }
};

}  // namespace game
