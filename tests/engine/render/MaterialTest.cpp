/*
 * These tests cover the values that materials and property blocks hold under shader property ids,
 * and who owns them. Names are turned into ids that stay the same for a name, and values can be
 * set by one and read by the other. Material copies and renderers keep values of their own, so
 * later changes to the source do not reach them.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

namespace {

using eng::Material;
using eng::Shader;

class MaterialTest : public EngineTest {};

TEST_F(MaterialTest, PropertyIdsAreStablePerName) {
    const int id = Shader::PropertyToID("_TestLevel");
    EXPECT_EQ(Shader::PropertyToID("_TestLevel"), id);
    EXPECT_NE(Shader::PropertyToID("_TestOther"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_TestLevel");
}

TEST_F(MaterialTest, EachKindOfValueIsKeptApartUnderOneId) {
    Material* material = Material::Create("Screen");
    const int id = Shader::PropertyToID("_Value");
    EXPECT_FALSE(material->HasProperty(id));
    // Reading a value that was never set gives zero rather than failing.
    EXPECT_EQ(material->GetFloat(id), 0.0f);
    // The float, integer and colour share one id without overwriting each other, so a reader must
    // ask for the kind that was written.
    material->SetFloat(id, 1.5f);
    material->SetInt(id, 3);
    material->SetColor(id, eng::Color::red());
    EXPECT_EQ(material->GetFloat(id), 1.5f);
    EXPECT_EQ(material->GetInt(id), 3);
    EXPECT_EQ(material->GetColor("_Value"), eng::Color::red());
    EXPECT_TRUE(material->HasProperty("_Value"));
}

TEST_F(MaterialTest, ACopyTakesValuesAndKeywordsAndThenGoesItsOwnWay) {
    Material* original = Material::Create("Screen");
    eng::RenderTexture* texture = eng::RenderTexture::Create(4, 4);
    original->SetTexture("_MainTex", texture);
    original->SetFloat("_Level", 2.0f);
    original->EnableKeyword("ON");
    // Enabling the keyword twice lists it once, as the check on the original's keywords shows.
    original->EnableKeyword("ON");

    Material* copy = Material::CreateCopy(*original);
    copy->SetFloat("_Level", 3.0f);
    copy->DisableKeyword("ON");
    EXPECT_EQ(original->GetFloat("_Level"), 2.0f);
    EXPECT_EQ(original->shaderKeywords(), std::vector<std::string>{"ON"});
    EXPECT_FALSE(copy->IsKeywordEnabled("ON"));
    // The copy refers to the same texture object, so destroying that texture affects the copy too.
    EXPECT_EQ(copy->GetTexture("_MainTex"), texture);

    eng::Object::DestroyImmediate(texture);
    EXPECT_EQ(copy->GetTexture("_MainTex"), nullptr) << "a destroyed texture reads as none";
}

TEST_F(MaterialTest, APropertyBlockHoldsValuesUntilCleared) {
    eng::MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(block.GetFloat(Shader::PropertyToID("_Alpha")), 0.5f);
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
}

TEST_F(MaterialTest, ARendererKeepsAPropertyBlockOfItsOwnAndFloatArraysCount) {
    auto* renderer = eng::GameObject::Create("Quad")->AddComponent<eng::MeshRenderer>();
    const int id = Shader::PropertyToID("_Levels");
    eng::MaterialPropertyBlock block;
    block.SetFloatArray(id, {0.5f, 1.0f});
    EXPECT_FALSE(block.isEmpty()) << "a float array alone is a value";
    renderer->SetPropertyBlock(block);
    // Clearing the caller's block leaves the renderer's values in place, so one block can be
    // refilled for several renderers.
    block.Clear();
    EXPECT_TRUE(renderer->HasPropertyBlock());
    // This fills the caller's block, just emptied, with the values the renderer kept.
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloatArray(id), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_TRUE(block.HasProperty(id));
    // Setting an empty block is how values are taken off a renderer; afterwards it reports having
    // no block.
    renderer->SetPropertyBlock(eng::MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock()) << "an empty block removes the values";

    Material* material = Material::Create("Test");
    material->SetFloatArray(id, {2.0f});
    EXPECT_EQ(Material::CreateCopy(*material)->GetFloatArray(id), std::vector<float>{2.0f});
}

}  // namespace
