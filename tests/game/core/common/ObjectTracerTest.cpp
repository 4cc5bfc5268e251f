#include "game/core/common/ObjectTracer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using game::ObjectTracer;

class ObjectTracerTest : public EngineTest {
protected:
    ObjectTracer& tracer = ObjectTracer::Instance();
    eng::GameObject* hero = eng::GameObject::Create("Hero");
    eng::GameObject* camera = eng::GameObject::Create("Camera");
};

TEST_F(ObjectTracerTest, EachTypeIsCountedFromZeroAndAMissingSubjectUnderItsPlaceholder) {
    EXPECT_EQ(tracer.TraceDefault(hero, nullptr, nullptr), 0);
    EXPECT_EQ(tracer.TraceDefault(camera, hero, nullptr), 1) << "the second game object traced";
    EXPECT_EQ(tracer.TraceDefault(hero->transform(), nullptr, nullptr), 0) << "another type starts at 0";
    EXPECT_EQ(tracer.TraceDefault(nullptr, hero, nullptr), 0);
    EXPECT_EQ(tracer.TraceDefault(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(tracer.CountOf("GameObject"), 2);
    EXPECT_EQ(tracer.CountOf(ObjectTracer::kNoSubject), 2);
}

TEST_F(ObjectTracerTest, ATraceWritesOneLineWithBothObjectsAndTheProvidersText) {
    int asked = 0;
    const std::size_t before = console().entries().size();
    tracer.Trace(99, "moved", hero->transform(), camera, [&] {
        ++asked;
        return std::string(" (extra)");
    });
    ASSERT_EQ(console().entries().size(), before + 1);
    const std::string line = console().entries().back().text;
    EXPECT_EQ(asked, 1);
    EXPECT_NE(line.find("moved"), std::string::npos) << line;
    EXPECT_NE(line.find("'Hero'"), std::string::npos) << "the component's game object: " << line;
    EXPECT_NE(line.find("GameObject"), std::string::npos) << line;
    EXPECT_NE(line.find("#0"), std::string::npos) << "the count: " << line;
    EXPECT_EQ(line.substr(line.size() - 8), " (extra)");
}

TEST_F(ObjectTracerTest, AnUncountedMessageLeavesTheCountsAndShowsNoCount) {
    const std::string text = tracer.BuildMessageUncounted("look", hero, nullptr, nullptr);
    EXPECT_EQ(tracer.CountOf("GameObject"), 0);
    EXPECT_NE(text.find("GameObject# "), std::string::npos) << text;
    EXPECT_NE(text.find(ObjectTracer::kNoOther), std::string::npos) << text;
}

TEST_F(ObjectTracerTest, SetContextAnswersTheContextBefore) {
    EXPECT_EQ(tracer.SetContext("battle"), "");
    EXPECT_EQ(tracer.SetContext("field"), "battle");
    EXPECT_EQ(tracer.GetContext(), "field");
}

TEST_F(ObjectTracerTest, TaggingRenamesWithTheContextAndCountAndTwiceAppends) {
    tracer.SetContext("ctx");
    tracer.TagName(hero, camera, nullptr);
    EXPECT_EQ(hero->name(), "Hero|ctx|GameObject|0");
    tracer.TagName(hero, nullptr, nullptr);
    EXPECT_EQ(hero->name(), "Hero|ctx|GameObject|0|ctx||1");

    tracer.TagName(camera->transform(), nullptr, nullptr);
    EXPECT_EQ(camera->name(), "Camera|ctx||0") << "a component carries its game object's name";
    EXPECT_THROW(tracer.TagName(static_cast<eng::GameObject*>(nullptr), nullptr, nullptr),
                 eng::ArgumentNullException);
}

TEST_F(ObjectTracerTest, ADerivedObjectIsNamedAfterALiveSourceOnly) {
    tracer.SetContext("ctx");
    eng::GameObject* copy = eng::GameObject::Create("Copy");
    tracer.RenameAfterSource(hero, copy);
    EXPECT_EQ(copy->name(), "Hero|ctx|GameObject|0")
        << "the source's name, the context, the copy's type, the count";
    EXPECT_EQ(console().Count(eng::LogType::Log), 1u) << "the trace line";

    eng::Object::DestroyImmediate(hero);
    tracer.RenameAfterSource(hero, copy);
    tracer.RenameAfterSource(nullptr, copy);
    EXPECT_EQ(copy->name(), "Hero|ctx|GameObject|0");
}

TEST_F(ObjectTracerTest, DescriptionsAndPathsFollowTheObjects) {
    EXPECT_EQ(tracer.Describe(nullptr), "");
    EXPECT_EQ(tracer.Describe(hero), "#" + std::to_string(hero->GetInstanceID()));
    eng::GameObject* child = eng::GameObject::Create("Sword");
    child->transform()->SetParent(hero->transform());
    EXPECT_EQ(tracer.GetPath(hero->transform()), "/Hero");
    EXPECT_EQ(tracer.GetPath(child->transform()), "/Hero/Sword");
    eng::Transform* held = child->transform();
    EXPECT_NE(tracer.Describe(held).find("'Sword'"), std::string::npos);
}

}  // namespace
