/*
 * Covers two components that act when called: LayerSwitch moves its target to the sorting layer
 * chosen by a mode name, and CameraTextureBinder hands the textures of screen renderers to cameras
 * as their render targets. Both look up what they need at the time of the call, so the tests
 * change a field or material and call again. Bad input shows as an exception, except for a missing
 * target, which Apply tolerates.
 */
#include "game/field/actors/LayerSwitch.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/CameraTextureBinder.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "support/EngineTest.h"

namespace {

using game::LayerSwitch;

class LayerSwitchTest : public EngineTest {};

TEST_F(LayerSwitchTest, TheModeNamePicksTheSortingLayer) {
    auto* layerSwitch = eng::GameObject::Create("Switch")->AddComponent<LayerSwitch>();
    layerSwitch->target = eng::GameObject::Create("Target");
    // Counts completed switches; a call that throws or has no target must leave it alone.
    int done = 0;
    layerSwitch->onDone = [&] { ++done; };

    layerSwitch->modeName = "front";
    layerSwitch->Apply();
    EXPECT_EQ(layerSwitch->target->layer(), 9);
    EXPECT_EQ(layerSwitch->target->transform()->localPosition().z, 349.0f);
    // The depth follows from the layer: the base order of layer 9 is the 349 just seen as the
    // target's z.
    EXPECT_EQ(game::SortingLayerUtil::LayerToBaseOrder(9), 349);
    layerSwitch->modeName = "back";
    layerSwitch->Apply();
    EXPECT_EQ(layerSwitch->target->layer(), 10);
    EXPECT_EQ(layerSwitch->target->transform()->localPosition().z, 249.0f);
    EXPECT_EQ(done, 2);

    // The unknown name has to be rejected before the target or the callback is touched, so layer
    // 10 and the count of 2 remain.
    layerSwitch->modeName = "sideways";
    EXPECT_THROW(layerSwitch->Apply(), eng::KeyNotFoundException);
    EXPECT_EQ(layerSwitch->target->layer(), 10) << "nothing moved";
    EXPECT_EQ(done, 2);

    layerSwitch->target = nullptr;
    layerSwitch->Apply();  // no target: only the debug line
    EXPECT_EQ(done, 2);
}

TEST_F(LayerSwitchTest, TheBinderTargetsCameraEntriesSixToNineWithTheFirstFourTextures) {
    eng::GameObject* holder = eng::GameObject::Create("Cameras");
    holder->SetActive(false);  // no start-up: the entries are all this test needs
    auto* manager = holder->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        manager->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
    // Activated only once the list is full, so the manager never wakes with an empty one.
    holder->SetActive(true);

    // The binder is given no manager; it has to find the active one by itself.
    auto* binder = eng::GameObject::Create("Binder")->AddComponent<game::CameraTextureBinder>();
    std::vector<eng::RenderTexture*> textures;
    // One renderer more than the binder uses, to show that it stops after four.
    for (int i = 0; i < 5; ++i) {
        auto* renderer = eng::GameObject::Create("Screen")->AddComponent<eng::MeshRenderer>();
        renderer->set_sharedMaterial(eng::Material::Create("Screen"));
        textures.push_back(eng::RenderTexture::Create(16, 16));
        renderer->sharedMaterial()->SetTexture("_MainTex", textures.back());
        binder->renderers.emplace_back(renderer);
    }
    binder->Bind();
    // Renderer i feeds camera 6 + i, so the first goes to camera 6 and the fourth to camera 9.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(manager->GetCamera(6 + i)->targetTexture(), textures[static_cast<std::size_t>(i)]);
    EXPECT_EQ(manager->GetCamera(10)->targetTexture(), nullptr) << "the fifth renderer is left alone";

    // A camera can only draw into a render texture, so an ordinary texture in the same slot fails
    // the cast.
    binder->renderers[0]->sharedMaterial()->SetTexture("_MainTex", eng::Texture2D::Create(4, 4));
    EXPECT_THROW(binder->Bind(), eng::InvalidCastException);
}

}  // namespace
