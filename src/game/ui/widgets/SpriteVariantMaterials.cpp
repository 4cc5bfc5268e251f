/*
 * Gives a group of graphics two private material copies, tints them per variant and puts one of
 * the variant's two sprites on a target image. CreateMaterials has to come before SelectVariant
 * for the tint to land on the copies, because SelectVariant writes to whatever material each
 * graphic holds at that moment. ApplySprite shows the sprites stored by the latest SelectVariant,
 * so a new variant reaches the image only with the next ApplySprite.
 */
#include "game/ui/widgets/SpriteVariantMaterials.h"

#include "engine/core/Errors.h"

namespace game {

namespace {

eng::Material* CopyOf(const eng::Ref<eng::Material>& source, const char* which) {
    if (!source)
        throw eng::NullReferenceException(std::string("SpriteVariantMaterials: no material template ") +
                                          which);
    return eng::Material::CreateCopy(*source);
}

}  // namespace

void SpriteVariantMaterials::CreateMaterials() {
    materialA = CopyOf(settings->templateA, "A");
    materialB = CopyOf(settings->templateB, "B");
    auto& graphics = settings->graphics;
    // With three graphics, 0 and 1 get copy A and 2 gets copy B; a single graphic gets copy B.
    for (std::size_t i = 0; i < graphics.size(); ++i)
        graphics[i]->set_material(i + 1 < graphics.size() ? materialA.get() : materialB.get());
}

void SpriteVariantMaterials::ReleaseMaterials() {
    // The graphics let go of the copies before these are destroyed, so none is left holding a
    // destroyed material.
    for (auto& graphic : settings->graphics)
        if (graphic)
            graphic->set_material(nullptr);
    for (eng::Ref<eng::Material>* material : {&materialA, &materialB}) {
        if (*material)
            eng::Object::Destroy(material->get());
        *material = nullptr;
    }
}

void SpriteVariantMaterials::SelectVariant(std::int32_t index) {
    const auto& s = *settings;
    // The index must fit all three lists, so the shortest sets the number of variants: with 4, 4
    // and 3 entries, index 3 throws. The test precedes every write, so a bad index leaves the
    // current variant in place.
    if (index < 0 || static_cast<std::size_t>(index) >= s.spritesA.size() ||
        static_cast<std::size_t>(index) >= s.spritesB.size() ||
        static_cast<std::size_t>(index) >= s.colours.size())
        throw eng::ArgumentOutOfRangeException("SpriteVariantMaterials: no variant " + std::to_string(index));
    const auto i = static_cast<std::size_t>(index);
    spriteA = s.spritesA[i];
    spriteB = s.spritesB[i];
    // Written as g + 1 < size because size - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t g = 0; g + 1 < s.graphics.size(); ++g)
        if (eng::Material* material = s.graphics[g]->material())
            material->SetColor(kTintProperty, s.colours[i]);
}

void SpriteVariantMaterials::ApplySprite(bool second) {
    if (!settings || !settings->targetImage)
        return;
    settings->targetImage->set_sprite(second ? spriteB.get() : spriteA.get());
}

}  // namespace game
