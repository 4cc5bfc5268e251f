/*
 * Checks how fields of a plain struct are written into material properties through a list of
 * bindings. Each binding gives the material's property, the field's name and a kind number, and
 * the struct's property table turns the name into a member. The first test covers values that are
 * written or skipped, the second the combinations that throw.
 */
#include "game/core/mapfile/MaterialBinder.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

namespace {

using game::MaterialBinder;
using game::MaterialBinding;

struct Look {
    float strength = 0.5f;
    eng::Color tint{1.0f, 0.0f, 0.0f, 1.0f};
    bool glow = true;
    std::int32_t count = 3;
    // Starts empty, which makes the binder skip it until a test gives it a value.
    std::optional<float> spare;

    // Built once, on the first call, and then shared by each Look. A field can be bound by name
    // only if it is added here.
    static const game::PropertyTable<Look>& Properties() {
        static const game::PropertyTable<Look> table = [] {
            game::PropertyTable<Look> t;
            t.Add("strength", &Look::strength)
                .Add("tint", &Look::tint)
                .Add("glow", &Look::glow)
                .Add("count", &Look::count)
                .Add("spare", &Look::spare);
            return t;
        }();
        return table;
    }
};

class MaterialBinderTest : public EngineTest {};

TEST_F(MaterialBinderTest, FieldsGoToTheirPropertiesByKindAndMissingFieldsAreSkipped) {
    eng::Material* material = eng::Material::Create("Field/Layer");
    Look look;
    // Kind 0 writes a float, 1 a colour and 2 a bool as 1 or 0.
    MaterialBinder::Apply(material, look,
                          {{"_Strength", "strength", 0},
                           {"_Tint", "tint", 1},
                           {"_Glow", "glow", 2},
                           {"_Nothing", "noSuchField", 0},
                           {"_Spare", "spare", 0}});
    EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(material->GetColor("_Tint"), (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 1.0f);
    EXPECT_FALSE(material->HasProperty("_Nothing"));
    EXPECT_FALSE(material->HasProperty("_Spare")) << "an empty optional field writes nothing";
    look.glow = false;
    look.spare = 2.0f;
    // A false bool must write 0 over the earlier 1; skipping it would leave the glow on.
    MaterialBinder::Apply(material, look, {{"_Glow", "glow", 2}, {"_Spare", "spare", 0}});
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Spare"), 2.0f);
}

TEST_F(MaterialBinderTest, AWrongKindAFieldOfAnotherTypeAndNoMaterialAreErrors) {
    eng::Material* material = eng::Material::Create("Field/Layer");
    const Look look;
    // The field exists, so it is the unknown kind 3 that throws.
    EXPECT_THROW(MaterialBinder::Apply(material, look, {{"_Count", "count", 3}}), eng::KeyNotFoundException);
    // Kind 0 does not convert: an int field is refused, not turned into 3.0.
    EXPECT_THROW(MaterialBinder::Apply(material, look, {{"_Count", "count", 0}}), eng::InvalidCastException);
    EXPECT_THROW(MaterialBinder::Apply(material, look, {{"_Tint", "strength", 1}}),
                 eng::InvalidCastException);
    EXPECT_THROW(MaterialBinder::Apply(nullptr, look, {{"_Strength", "strength", 0}}),
                 eng::NullReferenceException);
    EXPECT_NO_THROW(MaterialBinder::Apply(nullptr, look, {{"_Nothing", "noSuchField", 0}}))
        << "without a matching field the material is never touched";
}

}  // namespace
