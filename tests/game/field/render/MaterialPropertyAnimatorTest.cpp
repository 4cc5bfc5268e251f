/*
 * Runs tweens on material properties frame by frame and checks what reaches the material and what
 * the callbacks are told. The driver component updates the animator once in every engine frame,
 * and a key is either a property name or a property with a colour channel after a colon. The later
 * tests leave the frames aside and check how a slot index selects parameter sets, how values are
 * written into them by name, and how slot parameters build their property names.
 */
#include "game/field/render/MaterialPropertyAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "game/field/render/MapLayerSettings.h"
#include "support/EngineTest.h"

namespace {

using game::MaterialPropertyAnimator;

// Steps an animator once per frame, as its owner does.
class AnimatorDriver final : public eng::MonoBehaviour {
public:
    std::shared_ptr<MaterialPropertyAnimator> animator;
    void Update() override {
        // The driver exists before a test calls Make, so it has to put up with having no animator
        // yet.
        if (animator)
            animator->Update();
    }
};

// Quarter-second frames keep the tween values exact.
class MaterialPropertyAnimatorTest : public EngineTest {
protected:
    MaterialPropertyAnimatorTest() {
        host.SetFrameDuration(0.25);
        material = eng::Material::Create("Field/FieldLayer");
        // Four different channel values make it visible when a tween touches a channel other than
        // its own.
        material->SetColor("_Tint", eng::Color{0.1f, 0.2f, 0.3f, 0.4f});
        driver = eng::GameObject::Create("Driver")->AddComponent<AnimatorDriver>();
    }

    // The driver holds one animator, so a second call would replace the first and the first would
    // no longer be stepped.
    std::shared_ptr<MaterialPropertyAnimator> Make(std::int32_t slot) {
        driver->animator = std::make_shared<MaterialPropertyAnimator>(
            material, slot,
            [this](std::int32_t s, const std::string& name, float value) {
                // std::to_string prints six decimals, so slot 4 with a value of 0.25 is noted as
                // "4 _Glow 0.250000".
                floats.push_back(std::to_string(s) + " " + name + " " + std::to_string(value));
            },
            [this](std::int32_t s, const std::string& name, const eng::Color& colour) {
                colours.push_back(std::to_string(s) + " " + name);
                lastColour = colour;
            });
        return driver->animator;
    }

    eng::Material* material = nullptr;
    AnimatorDriver* driver = nullptr;
    std::vector<std::string> floats;
    std::vector<std::string> colours;
    eng::Color lastColour;
};

TEST_F(MaterialPropertyAnimatorTest, KeysThatDoNotParseAreLoggedAndSkippedWhileTheOthersRun) {
    auto animator = Make(4);
    // A tween is its start, its end, its seconds and whether it loops. After one frame of 0.25 s,
    // _Glow stands at 0.25 / 1 = 0.25 and the green channel at 0.25 / 0.5 = 0.5. The last two keys
    // are malformed, one by its channel and one by its second colon.
    animator->Start({{"_Glow", {0.0f, 1.0f, 1.0f, false}},
                     {"_Tint:g", {0.0f, 1.0f, 0.5f, false}},
                     {"_Tint:x", {0.0f, 1.0f, 1.0f, false}},
                     {"_Fog:r:g", {0.0f, 1.0f, 1.0f, false}}});
    ASSERT_TRUE(animator->IsAnimating());
    Frames(1);

    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 0.25f);
    const eng::Color tint = material->GetColor("_Tint");
    EXPECT_FLOAT_EQ(tint.g, 0.5f) << "the animated channel";
    EXPECT_FLOAT_EQ(tint.r, 0.1f) << "the others keep the material's colour";
    EXPECT_FLOAT_EQ(tint.a, 0.4f);
    EXPECT_FALSE(material->HasProperty("_Fog")) << "a key with two ':' writes nothing";
    EXPECT_EQ(console().Count(eng::LogType::Error, "_Tint:x"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "_Fog:r:g"), 1u);
    // The malformed keys reach neither callback; they show up in the log alone.
    EXPECT_EQ(floats, std::vector<std::string>{"4 _Glow 0.250000"});
    EXPECT_EQ(colours, std::vector<std::string>{"4 _Tint"}) << "one colour per property, told once";

    // The channel tween ends on the next frame and is dropped; the others keep running (the bad keys too,
    // logged again each frame until they end).
    Frames(1);
    EXPECT_FLOAT_EQ(lastColour.g, 1.0f);
    EXPECT_EQ(animator->GetTweens().count("_Tint:g"), 0u);
    // _Glow and the two malformed keys are left, as a key that cannot be written still runs for
    // its full time.
    EXPECT_EQ(animator->GetTweens().size(), 3u);
    // With these, four frames make one second, which ends the remaining tweens, so nothing is
    // animating.
    Frames(2);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 1.0f);
    EXPECT_FALSE(animator->IsAnimating());
}

TEST_F(MaterialPropertyAnimatorTest, AStartReplacesTheTweenOfTheSameKeyAndALoopNeverEnds) {
    auto animator = Make(0);
    animator->Start({{"_Glow", {0.0f, 1.0f, 1.0f, false}}});
    // The new values have to win: after one frame they give 2 + 0.25 / 0.5 = 2.5, where the first
    // tween would give 0.25.
    animator->Start({{"_Glow", {2.0f, 3.0f, 0.5f, true}}});
    ASSERT_EQ(animator->GetTweens().size(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.5f);
    // Four frames are one second, twice the length of the looping tween, so one without the loop
    // would have ended.
    Frames(3);
    EXPECT_TRUE(animator->IsAnimating());
}

TEST_F(MaterialPropertyAnimatorTest, AnAnimatorOfADestroyedMaterialStillTellsItsValues) {
    auto animator = Make(2);
    animator->Start({{"_Glow", {0.0f, 1.0f, 1.0f, false}}, {"_Tint:b", {0.0f, 1.0f, 1.0f, false}}});
    // The animator still holds its pointer to the destroyed material, so the next update must skip
    // the writes but still call both callbacks, the colour one included.
    eng::Object::DestroyImmediate(material);
    EXPECT_NO_THROW(Frames(1));
    EXPECT_EQ(floats.size(), 1u);
    EXPECT_EQ(colours.size(), 1u);
}

// The parameter sets a slot index addresses and the values written into them by name.
class LayerParameterWritesTest : public EngineTest {
protected:
    // This sets up the three cases a slot can be in: slot 4 has its own set, slot 2 exists without
    // one, and the others are empty.
    LayerParameterWritesTest() {
        settings.defaultParameters = std::make_shared<game::LayerParameterSet>();
        settings.slots[2] = std::make_shared<game::render::MapLayerSlot>();
        settings.slots[4] = std::make_shared<game::render::MapLayerSlot>();
        settings.slots[4]->parameters = std::make_shared<game::LayerParameterSet>();
    }
    game::render::MapLayerSettings settings;
};

TEST_F(LayerParameterWritesTest, AnIndexAddressesItsSlotsSetOrTheDefaultsAndMinusOneEveryoneSet) {
    game::LayerParameterSet* defaults = settings.defaultParameters.get();
    game::LayerParameterSet* own = settings.slots[4]->parameters.get();
    using Sets = std::vector<game::LayerParameterSet*>;
    EXPECT_EQ(MaterialPropertyAnimator::GetParameterSets(&settings, 4), Sets{own});
    EXPECT_TRUE(MaterialPropertyAnimator::GetParameterSets(&settings, 2).empty()) << "a slot without its set";
    EXPECT_EQ(MaterialPropertyAnimator::GetParameterSets(&settings, 6), Sets{defaults}) << "an empty slot";
    // The slots' own sets come first and the defaults last. Slot 2 adds nothing, and the defaults
    // appear once although several slots are empty.
    EXPECT_EQ(MaterialPropertyAnimator::GetParameterSets(&settings, -1), (Sets{own, defaults}));
    EXPECT_TRUE(MaterialPropertyAnimator::GetParameterSets(nullptr, 4).empty());

    MaterialPropertyAnimator::SetFloatByName(&settings, -1, "_LayerBrightness", 0.5f);
    EXPECT_FLOAT_EQ(own->brightness, 0.5f);
    EXPECT_FLOAT_EQ(defaults->brightness, 0.5f);
    // Index 4 stays with its own set, which is why the defaults keep their value in the check
    // below.
    MaterialPropertyAnimator::SetFloatByName(&settings, 4, "_LayerInvert", 2.0f);
    EXPECT_TRUE(own->invert) << "a boolean binding takes not 0";
    EXPECT_FALSE(defaults->invert);
    // The vector goes into the colour member component by component, so z = 0.3 becomes blue.
    MaterialPropertyAnimator::SetVectorByName(&settings, 4, "_LayerTint",
                                              eng::Vector4{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(own->tint.b, 0.3f);
    MaterialPropertyAnimator::SetFloatByName(&settings, 4, "_LayerTint", 0.7f);
    MaterialPropertyAnimator::SetFloatByName(&settings, 4, "_Unbound", 0.7f);
    EXPECT_FLOAT_EQ(own->tint.r, 0.1f)
        << "a float does not fit a colour member; an unbound name does nothing";
}

TEST_F(LayerParameterWritesTest, TheSlotParametersWriteUnderSlotNumberedNames) {
    eng::Material* material = eng::Material::Create("Field/FieldLayer");
    game::ShaderSlotParameters parameters(material, 3);
    parameters.Start({{"_Glow", {0.4f, 1.0f, 1.0f, false}}});
    // No frame has run, so ApplyAll writes the tween's start value of 0.4, and the name gets the
    // slot number in front: _Glow in slot 3 becomes _Slot3_Glow.
    parameters.ApplyAll();
    EXPECT_FLOAT_EQ(material->GetFloat("_Slot3_Glow"), 0.4f);
    EXPECT_FALSE(material->HasProperty("_Glow"));
}

}  // namespace
