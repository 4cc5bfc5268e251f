/*
 * Checks the mesh that a band mesh actor builds from its record and a picture, and what it tells
 * its owner. A test gives the actor a record first and then calls Setup with the owner and a
 * material. Setup takes the mesh's height from the material's texture, builds one or several bands
 * of four corners, and sets the collider and the start state from the record. The counting owner
 * shows when the mesh is reported ready or released and what the actor forwards.
 */
#include "game/field/render/FieldBandMeshActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "game/field/render/BandMeshData.h"
#include "game/field/render/RectObjectData.h"
#include "support/EngineTest.h"

namespace {

using game::FieldBandMeshActor;

// Gives fixed answers, with QueryB the only false one, so that a query forwarded to the wrong
// method can show up.
class CountingOwner final : public game::IFieldMeshOwner {
public:
    std::int32_t GetEffectId() const override { return 4; }
    bool QueryA() const override { return true; }
    void SetValue(std::int32_t value) override { lastValue = value; }
    bool QueryB() const override { return false; }
    bool QueryC() const override { return true; }
    void OnMeshReleased() override { ++released; }
    void OnMeshReady() override { ++ready; }

    int ready = 0;
    int released = 0;
    // Starts at -1 because the tests expect 0 or 1 to be forwarded, so a call that never came
    // stays visible.
    std::int32_t lastValue = -1;
};

class FieldBandMeshActorTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::Create("Statue");
        actor = root->AddComponent<FieldBandMeshActor>();
        actor->boxCollider = root->AddComponent<eng::BoxCollider2D>();
        eng::GameObject* view = eng::GameObject::Create("Mesh");
        view->transform()->SetParent(root->transform(), false);
        actor->meshFilter = view->AddComponent<eng::MeshFilter>();
        actor->meshRenderer = view->AddComponent<eng::MeshRenderer>();
    }

    // The texture's height decides the mesh's, not the record's: the record stays 32 by 48 while a
    // 64-texel picture gives corners at y 32 and -32.
    eng::Material* Picture(int width, int height) {
        eng::Material* material = eng::Material::Create("Field/Effect", "Effect");
        material->SetTexture("_MainTex", eng::RenderTexture::Create(width, height));
        return material;
    }

    static std::shared_ptr<game::BandMeshData> Record(bool splitRows, std::int32_t depthIndex = 0) {
        auto record = std::make_shared<game::BandMeshData>();
        record->size = {32.0f, 48.0f};
        record->splitRows = splitRows;
        record->depthIndex = depthIndex;
        return record;
    }

    // The distinct depths of the mesh's bands, top band first, and the y of its corners.
    std::vector<float> BandDepths() const {
        std::vector<float> depths;
        const std::vector<eng::Vector3>& corners = actor->mesh->vertices();
        // A band owns four corners in a row, so its first corner stands for its depth.
        for (std::size_t i = 0; i < corners.size(); i += 4)
            depths.push_back(corners[i].z);
        return depths;
    }

    FieldBandMeshActor* actor = nullptr;
    CountingOwner owner;
};

TEST_F(FieldBandMeshActorTest, UnsplitPictureIsOneBandFromTopToBottom) {
    actor->SetEntityData(Record(false));
    actor->Setup(&owner, Picture(32, 48));
    const std::vector<eng::Vector3>& corners = actor->mesh->vertices();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0], eng::Vector3(-16.0f, 24.0f, 0.25f));
    EXPECT_EQ(corners[3], eng::Vector3(16.0f, -24.0f, 0.25f));
    // Corners run top left, top right, bottom left, bottom right, and the two triangles share the
    // edge between 1 and 2.
    EXPECT_EQ(actor->mesh->triangles(), (std::vector<std::int32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(actor->mesh->uv()[3], eng::Vector2(1.0f, 0.0f));
    EXPECT_EQ(actor->meshFilter->sharedMesh(), actor->mesh.get());
    EXPECT_EQ(owner.ready, 1);
    // Shown at start by default; the collider 2 smaller than the record and off without the collider flag.
    EXPECT_TRUE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->boxCollider->size, eng::Vector2(30.0f, 46.0f));
    EXPECT_FALSE(actor->boxCollider->enabled());
}

TEST_F(FieldBandMeshActorTest, SplitRowsGiveOddBandsDeepestAtTheBottom) {
    struct Case {
        int height;
        std::int32_t depthIndex;
        std::vector<float> depths;
    };
    // A row is 16 texels, so 48 gives 3 rows, already odd. Neighbouring bands differ by 2 in z,
    // falling from the top band down, and the depth index moves the whole stack: the middle of
    // three bands is at 0.25 for index 0 and at -6 for index 3. The depths are multiples of a
    // quarter, which floats hold exactly, so they can be compared without a tolerance.
    const Case cases[] = {
        {48, 0, {2.25f, 0.25f, -1.75f}},
        {48, -1, {2.0f, 0.0f, -2.0f}},
        {48, 3, {-4.0f, -6.0f, -8.0f}},
        // 64 texels: 4 rows made odd to 5.
        {64, 1, {2.25f, 0.25f, -1.75f, -3.75f, -5.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " / " + std::to_string(c.depthIndex));
        actor->SetEntityData(Record(true, c.depthIndex));
        // The same actor is set up again for each case, so the new bands must replace the earlier
        // mesh, not add to it.
        actor->Setup(&owner, Picture(32, c.height));
        EXPECT_EQ(BandDepths(), c.depths);
        // The bands cover the picture from its top to its bottom without a gap.
        const std::vector<eng::Vector3>& corners = actor->mesh->vertices();
        EXPECT_FLOAT_EQ(corners.front().y, c.height * 0.5f);
        EXPECT_FLOAT_EQ(corners.back().y, -c.height * 0.5f);
        // Corner i is the top left of a band and i - 2 the bottom left of the band above it.
        for (std::size_t i = 4; i < corners.size(); i += 4)
            EXPECT_FLOAT_EQ(corners[i].y, corners[i - 2].y);
    }
}

TEST_F(FieldBandMeshActorTest, HiddenAtStartAndForwardsToItsOwner) {
    auto record = Record(false);
    record->shownAtStart = false;
    record->isEnabled = true;
    actor->SetEntityData(record);
    actor->Setup(&owner, Picture(32, 48));
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_TRUE(actor->boxCollider->enabled());
    EXPECT_TRUE(actor->QueryOwnerA());
    EXPECT_FALSE(actor->QueryOwnerB());
    actor->SetOwnerFlag(true);
    EXPECT_EQ(owner.lastValue, 1);
    // An absent value reaches the owner as 0.
    actor->SetOwnerFlag(std::nullopt);
    EXPECT_EQ(owner.lastValue, 0);

    actor->Release();
    EXPECT_EQ(owner.released, 1);
    EXPECT_EQ(actor->mesh.get(), nullptr);
}

TEST_F(FieldBandMeshActorTest, BadInputIsAnErrorNamingTheEntity) {
    // An error that is not an engine exception is not caught here and fails the test by itself.
    const auto expectNamed = [](auto call, const std::string& part) {
        try {
            call();
            ADD_FAILURE() << "no error for " << part;
        } catch (const eng::Exception& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Statue"), std::string::npos) << message;
            EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    };
    actor->SetEntityData(std::make_shared<game::RectObjectData>());
    expectNamed([this] { actor->Setup(&owner, Picture(32, 48)); }, "RectObjectData");
    actor->SetEntityData(Record(false));
    // This material has no texture set, so there is no picture to take a size from.
    expectNamed([this] { actor->Setup(&owner, eng::Material::Create("Field/Effect")); }, "picture");
    auto record = Record(false);
    record->shaderIndex = 9;
    actor->SetEntityData(record);
    expectNamed([this] { actor->Setup(&owner, Picture(32, 48)); }, "shader pair 9");
    // None of the three failed Setup calls may have told the owner that a mesh is ready.
    EXPECT_EQ(owner.ready, 0);
}

}  // namespace
