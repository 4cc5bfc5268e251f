/*
 * Checks that an effect description read from JSON becomes a prefab that a FieldEffectRenderActor
 * can play. Register ties a file to an address in the catalog, LoadPrefab returns the prefab for
 * that address, and the actor's Setup makes its own copy to render through the effect's camera.
 * BuildFromText and Parse take the text directly, so building and error cases need no file on
 * disk. Live object counts taken around repeated rounds show whether the copies are given back.
 */
#include "game/field/actors/EffectRenderPrefabFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/system/assets/FileNotFoundException.h"
#include "support/EngineTest.h"

namespace {

using game::EffectRenderPrefabFile;

class EffectRenderPrefabFileTest : public EngineTest {};

// The sample's fountain spray, registered from its file and set up by an effect render actor: its camera
// gives a 48 x 48 picture, its animator plays the state of the effect's name, and its parts loop.
TEST_F(EffectRenderPrefabFileTest, TheSamplesFountainSprayBuildsAnEffectTheRenderActorPlays) {
    const std::string address = "maps/emberford/fountain_spray";
    EffectRenderPrefabFile::Register(engine().assets(), address, "fountain_spray");
    ASSERT_TRUE(eng::PrefabCatalog::Contains(address));
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);
    // The flag counts inactive parts too, so the result does not depend on whether the prefab's
    // parts are switched on.
    EXPECT_EQ(prefab->GetComponentsInChildren<eng::ParticleSystem>(true).size(), 2u);

    auto* actor = eng::GameObject::Create("Effect")->AddComponent<game::FieldEffectRenderActor>();
    // The template is assigned before Setup, which prepares the effect for rendering.
    actor->materialTemplate = eng::Material::Create("Field/EffectRender", "Template");
    actor->Setup(*prefab, "fountain_spray", 1, true, eng::TextureWrapMode::Clamp);
    ASSERT_NE(actor->GetEffectCamera(), nullptr);
    EXPECT_TRUE(actor->GetEffectCamera()->orthographic);
    EXPECT_EQ(actor->GetEffectCamera()->targetTexture()->width(), 48);
    // Setup only prepares the effect; playing is checked after Enable.
    actor->Enable();
    EXPECT_TRUE(actor->IsPlaying());
    // About 1.5 s at 60 frames per second. A looping state never completes a run, so the play
    // count below stays at 0.
    Frames(90);
    EXPECT_TRUE(actor->IsPlaying()) << "its state and parts loop: it plays until stopped";
    EXPECT_EQ(actor->GetPlayCount(), 0);
    actor->Release();
}

// Each copy of the effect owns its parts' materials and gives them back: an actor set up and released, or a
// build destroyed, leaves as many live objects as it found, however often it is done.
TEST_F(EffectRenderPrefabFileTest, AnEffectSetUpAndReleasedLeavesNoObjectBehind) {
    const std::string address = "maps/emberford/fountain_spray";
    EffectRenderPrefabFile::Register(engine().assets(), address, "fountain_spray");
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);
    auto* actor = eng::GameObject::Create("Effect")->AddComponent<game::FieldEffectRenderActor>();
    // A frame runs before the count so that pending work is done. The prefab and the actor already
    // exist at this point and belong to the baseline.
    Frames(1);
    const std::size_t before = engine().liveObjectCount();
    // The second round uses an actor that has been released once, so it also catches objects lost
    // only on reuse.
    for (int round = 0; round < 2; ++round) {
        eng::Material* made = eng::Material::Create("Field/EffectRender", "Template");
        actor->materialTemplate = made;
        actor->Setup(*prefab, "fountain_spray", 1, true, eng::TextureWrapMode::Clamp);
        actor->Release();
        // The test made the template, so the test destroys it. Destroy waits for the end of the
        // frame, so the count is right only after Frames(1).
        eng::Object::Destroy(made);
        Frames(1);
        EXPECT_EQ(engine().liveObjectCount(), before) << "round " << round;
    }

    // A part needs no more than a name; whatever else it has comes from defaults.
    const std::string text = R"({"cameraSize": 8, "particles": [{"name": "A"}, {"name": "B"}]})";
    for (int round = 0; round < 2; ++round) {
        eng::GameObject* root = eng::GameObject::Create("Root");
        EffectRenderPrefabFile::BuildFromText(root, text);
        // Must take the root along with what was built under it: the test never destroys the root
        // itself, yet the count has to return to the baseline.
        EffectRenderPrefabFile::DestroyBuilt(root);
        Frames(1);
        EXPECT_EQ(engine().liveObjectCount(), before) << "round " << round;
    }
}

TEST_F(EffectRenderPrefabFileTest, AFileThatBreaksARuleIsAFormatErrorNamingTheFile) {
    // Each row pairs a broken text with a fragment its message must contain: the field at fault,
    // the part's name or the kind of mistake. Where the fragment is the file name itself, for
    // cut-off JSON and a value of the wrong type, only the file has to be named.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"", "empty"},
        {"{\"cameraSize\": ", "effect.json"},
        {"{\"stateLength\": 1}", "cameraSize"},
        {"{\"cameraSize\": 600}", "cameraSize"},
        {"{\"cameraSize\": -2}", "cameraSize"},
        {"{\"cameraSize\": 8, \"stateLength\": -1}", "stateLength"},
        {"{\"cameraSize\": 8, \"stateLength\": 90000}", "stateLength"},
        {"{\"cameraSize\": 8, \"particles\": [{\"duration\": 1}]}", "no name"},
        {"{\"cameraSize\": 8, \"particles\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}", "twice"},
        {"{\"cameraSize\": 8, \"particles\": [{\"name\": \"A\", \"duration\": 0}]}", "'A'"},
        {"{\"cameraSize\": \"big\"}", "effect.json"},
    };
    // The values probe both ends of the ranges: a camera size of -2 is too small and 600 too
    // large, and a state length of -1 or 90000 is refused in the same way.
    for (const auto& c : cases) {
        // A plain try block is used because the message has to be examined. Text that parses is
        // reported as a failure, and an exception of another type is not caught here, so it fails
        // the test too.
        try {
            EffectRenderPrefabFile::Parse(c.text, "effect.json");
            ADD_FAILURE() << "read: " << c.text;
        } catch (const eng::FormatException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("effect.json"), std::string::npos) << c.text << ": " << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << c.text << ": " << message;
        }
    }
    // Without a state length there is no animator; the camera is always there.
    eng::GameObject* root = eng::GameObject::Create("Root");
    EffectRenderPrefabFile::BuildFromText(root, "{\"cameraSize\": 8}");
    EXPECT_EQ(root->GetComponent<eng::Animator>(), nullptr);
    // Searches inactive children as well, and asserts because the next line dereferences the
    // result.
    ASSERT_NE(root->GetComponentInChildren<eng::Camera>(true), nullptr);
    // The file's cameraSize is used unchanged as the orthographic size, which is half the height
    // of the view.
    EXPECT_EQ(root->GetComponentInChildren<eng::Camera>(true)->orthographicSize, 8.0f);
}

TEST_F(EffectRenderPrefabFileTest, AnAddressWithoutItsFileIsNotFound) {
    // The missing file is reported by Register itself, not put off until the prefab is loaded.
    EXPECT_THROW(EffectRenderPrefabFile::Register(engine().assets(), "maps/emberford/no_such_effect", "x"),
                 game::FileNotFoundException);
    // The failed call must leave no entry behind, or a later lookup would find an address that has
    // no effect.
    EXPECT_FALSE(eng::PrefabCatalog::Contains("maps/emberford/no_such_effect"));
}

}  // namespace
