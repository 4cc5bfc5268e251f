/*
 * Checks how Instantiate copies a hierarchy, whether a live object or a loaded prefab. A
 * component's copier carries over its set-up values, then its references are remapped, so one that
 * points into the hierarchy leads to the copy and one that points outside is kept. A component
 * without a copier is left out of a live object's copy with a warning, but makes a prefab be built
 * again from its registered recipe. One test looks only at how a sprite renderer picks its size.
 */
#include "engine/core/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using eng::GameObject;

// A behaviour with a set-up value, a reference into its hierarchy and one outside it, and run-time state.
class Pointer : public eng::MonoBehaviour {
public:
    int setting = 0;
    eng::Ref<eng::SpriteRenderer> target;
    eng::Ref<eng::Material> asset;
    // The copier leaves out this field and the next, so a copy starts both at zero and counts only
    // its own Awake.
    int awakeCount = 0;
    int runTimeState = 0;

    void Awake() override { ++awakeCount; }

    // Has to run before a Pointer is instantiated. The first function copies the fields, which
    // leaves the target pointing at the original's renderer; the second swaps in the matching
    // object of the copy. A new set-up field must be added to the first function, and to the
    // second as well if it is a reference.
    static void RegisterCopier() {
        eng::ComponentCopiers::Register<Pointer>(
            [](const Pointer& original, Pointer& copy) {
                copy.setting = original.setting;
                copy.target = original.target;
                copy.asset = original.asset;
            },
            [](Pointer& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.target);
                // A material is not part of the hierarchy, so the remap leaves this reference as
                // it is.
                context.RemapRef(copy.asset);
            });
    }
};

// Has no copier, and the tests for components that cannot be copied depend on that. Registering
// one for it would make them fail.
class Plain : public eng::MonoBehaviour {};

class InstantiateTest : public EngineTest {};

TEST_F(InstantiateTest, ASpriteLeavingTheSimpleModeStartsFromTheSizeItIsDrawnAt) {
    auto* renderer = GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    EXPECT_EQ(renderer->DrawnSize(), (eng::Vector2{0.0f, 0.0f})) << "no sprite";
    renderer->set_sprite(
        eng::Sprite::Create("House", eng::Rect(0.0f, 0.0f, 32.0f, 48.0f), {0.5f, 0.5f}, 16.0f));
    // 32 / 16 = 2 wide and 48 / 16 = 3 high.
    EXPECT_EQ(renderer->DrawnSize(), (eng::Vector2{2.0f, 3.0f})) << "pixels over pixels per unit";
    renderer->set_drawMode(eng::SpriteDrawMode::kTiled);
    EXPECT_EQ(renderer->size(), (eng::Vector2{2.0f, 3.0f}));
    renderer->set_size({5.0f, 3.0f});
    // Going from tiled to sliced does not take the size from the sprite again, which would give 2
    // by 3.
    renderer->set_drawMode(eng::SpriteDrawMode::kSliced);
    EXPECT_EQ(renderer->DrawnSize(), (eng::Vector2{5.0f, 3.0f}))
        << "a size set stays between the sized modes";
}

TEST_F(InstantiateTest, ALiveObjectIsCopiedWithItsSetUpValuesAndReferencesIntoItsCopy) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* body = GameObject::Create("Body");
    body->set_layer(9);
    body->set_tag("Actor");
    body->transform()->set_localPosition({3.0f, 4.0f, 5.0f});
    body->transform()->set_localScale({2.0f, 2.0f, 1.0f});
    GameObject* child = GameObject::Create("Sprite");
    child->transform()->SetParent(body->transform(), false);
    child->transform()->set_localPosition({0.0f, 8.0f, 0.0f});
    auto* renderer = child->AddComponent<eng::SpriteRenderer>();
    renderer->flipX = true;
    renderer->sortingOrder = 7;
    renderer->set_drawMode(eng::SpriteDrawMode::kSliced);
    // Set after the draw mode, because leaving the simple mode sets the size from what is drawn.
    renderer->set_size({32.0f, 16.0f});
    renderer->set_color({1.0f, 0.5f, 0.25f, 1.0f});
    eng::Material* material = eng::Material::Create("Sprites/Default");
    renderer->set_sharedMaterial(material);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(body->transform(), false);
    hidden->SetActive(false);
    auto* filter = body->AddComponent<eng::MeshFilter>();
    eng::Mesh* strip = eng::Mesh::Create("Strip");
    filter->set_sharedMesh(strip);
    auto* collider = body->AddComponent<eng::BoxCollider2D>();
    collider->size = {14.0f, 12.0f};
    collider->offset = {1.0f, 2.0f};
    auto* pointer = body->AddComponent<Pointer>();
    pointer->setting = 42;
    pointer->target = renderer;
    pointer->asset = material;
    pointer->runTimeState = 99;
    // Without this the Pointer would be missing from the copy, as the body is a live object with
    // no recipe to build it from.
    Pointer::RegisterCopier();

    // With no third argument the local position is kept, so the copy sits at (3, 4, 5) relative to
    // its new parent.
    GameObject* copy = eng::Instantiate(body, parent->transform());
    EXPECT_EQ(copy->name(), "Body(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->tag(), "Actor");
    EXPECT_EQ(copy->transform()->localPosition(), (eng::Vector3{3.0f, 4.0f, 5.0f}));
    EXPECT_EQ(copy->transform()->localScale(), (eng::Vector3{2.0f, 2.0f, 1.0f}));
    // Children keep their order: "Sprite" was attached first and "Hidden" second, and the indexes
    // below rely on it.
    ASSERT_EQ(copy->transform()->children().size(), 2u);
    GameObject* childCopy = copy->transform()->children()[0]->gameObject();
    EXPECT_EQ(childCopy->name(), "Sprite");
    EXPECT_EQ(childCopy->transform()->localPosition(), (eng::Vector3{0.0f, 8.0f, 0.0f}));
    EXPECT_FALSE(copy->transform()->children()[1]->gameObject()->activeSelf())
        << "an inactive child stays so";

    auto* rendererCopy = childCopy->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(rendererCopy, nullptr);
    EXPECT_NE(rendererCopy, renderer);
    EXPECT_TRUE(rendererCopy->flipX);
    EXPECT_EQ(rendererCopy->sortingOrder, 7);
    EXPECT_EQ(rendererCopy->drawMode(), eng::SpriteDrawMode::kSliced);
    // The renderer has no sprite; outside the simple mode the size that was set is the size drawn.
    EXPECT_EQ(rendererCopy->DrawnSize(), (eng::Vector2{32.0f, 16.0f}));
    EXPECT_EQ(rendererCopy->color(), renderer->color());
    EXPECT_EQ(rendererCopy->sharedMaterial(), material)
        << "materials are shared until the copy makes its own";

    auto* filterCopy = copy->GetComponent<eng::MeshFilter>();
    ASSERT_NE(filterCopy, nullptr);
    EXPECT_NE(filterCopy, filter);
    EXPECT_EQ(filterCopy->sharedMesh(), strip) << "a mesh is shared, as a material is";

    auto* colliderCopy = copy->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(colliderCopy, nullptr);
    EXPECT_EQ(colliderCopy->size, (eng::Vector2{14.0f, 12.0f}));
    EXPECT_EQ(colliderCopy->offset, (eng::Vector2{1.0f, 2.0f}));

    auto* pointerCopy = copy->GetComponent<Pointer>();
    ASSERT_NE(pointerCopy, nullptr);
    EXPECT_EQ(pointerCopy->setting, 42);
    EXPECT_EQ(pointerCopy->target.get(), rendererCopy) << "a reference into the hierarchy points at the copy";
    EXPECT_EQ(pointerCopy->asset.get(), material) << "a reference outside is kept";
    EXPECT_EQ(pointerCopy->runTimeState, 0) << "run-time state is not copied";
    EXPECT_EQ(pointerCopy->awakeCount, 1) << "the copy wakes once, when it is complete";
}

TEST_F(InstantiateTest, KeepingTheWorldPositionAndLeavingOutWhatCannotBeCopied) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_localPosition({100.0f, 0.0f, 0.0f});
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->set_localPosition({10.0f, 20.0f, 0.0f});
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(holder->transform(), false);
    body->transform()->set_localPosition({1.0f, 2.0f, 0.0f});
    body->AddComponent<Plain>();

    // The third argument keeps the world position: (10, 20) from the holder plus (1, 2) from the
    // body is (11, 22). Under a parent at x = 100 the copy's local x has to become -89. Keeping
    // the local position would put it at (101, 2) instead.
    GameObject* copy = eng::Instantiate(body, parent->transform(), true);
    EXPECT_EQ(copy->transform()->position(), (eng::Vector3{11.0f, 22.0f, 0.0f}));
    // The rest of the object is still copied; the component is dropped with a single warning.
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "cannot be copied"), 1u);
    // A null original throws, while a null parent is allowed, as other tests here pass one.
    EXPECT_THROW(eng::Instantiate(nullptr, nullptr), eng::ArgumentNullException);
}

TEST_F(InstantiateTest, APrefabWithAPartNoCopierKnowsIsBuiltAgainWhole) {
    // The recipe fills in a root that it is handed. It runs again whenever the prefab has to be
    // built anew, so it should give the same hierarchy each time.
    eng::PrefabCatalog::Register("test/plain_holder", [](GameObject* root) {
        root->AddComponent<Plain>();
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetParent(root->transform(), false);
        label->AddComponent<eng::Text>()->set_text("Built");
    });
    GameObject* prefab = engine().assets().LoadPrefab("test/plain_holder");
    ASSERT_NE(prefab, nullptr);
    // This change tells the two ways apart: a copy of the loaded prefab would say "Changed", a
    // fresh build says "Built".
    prefab->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>()->set_text("Changed");

    GameObject* copy = eng::Instantiate(prefab, nullptr);
    EXPECT_NE(copy->GetComponent<Plain>(), nullptr) << "no copy goes without a part of its prefab";
    EXPECT_EQ(copy->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>()->text(), "Built")
        << "built from the recipe, so a change to the loaded prefab does not reach it";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "cannot be copied"), 0u);
}

TEST_F(InstantiateTest, ACopiedColliderTakesPartInCasts) {
    GameObject* body = GameObject::Create("Wall");
    body->AddComponent<eng::BoxCollider2D>()->size = {14.0f, 14.0f};
    GameObject* copy = eng::Instantiate(body, nullptr);
    // The copy is moved after it was made, so the cast has to use its present position. The
    // original covers x from -7 to 7 and the copy from 25 to 39.
    copy->transform()->set_localPosition({32.0f, 0.0f, 0.0f});
    // The 2 by 2 box starts inside the original and moves right by up to 64. Its front edge starts
    // at x = 1 and meets the copy at 25, after 24 units, so the original comes first in the list
    // and the copy second.
    const auto hits = eng::Physics2D::BoxCastAll({0.0f, 0.0f}, {2.0f, 2.0f}, 0.0f, {1.0f, 0.0f}, 64.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider->gameObject(), copy);
}

// A row prefab of the interface kind: a label with its shadow, an icon, a click button wired by the builder,
// an animator with one transition and a constraint that follows the icon.
void BuildRow(GameObject* root) {
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(root->transform(), false);
    auto* text = label->AddComponent<eng::Text>();
    text->set_text("Start");
    text->set_fontSize(22);
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    label->AddComponent<eng::Shadow>()->set_effectDistance({2.0f, -2.0f});
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetParent(root->transform(), false);
    icon->AddComponent<eng::Image>()->set_color({1.0f, 0.0f, 0.0f, 1.0f});
    auto* button = root->AddComponent<eng::Button>();
    button->set_interactable(false);
    // The listener does nothing; the test checks only that the copy has one as well.
    button->onClick.AddPersistentListener([] {});
    // The test fires this trigger on a copy, which reaches "Pulsing" only if the transition was
    // copied too.
    root->AddComponent<eng::Animator>()->AddTransition("Pulse", "", "Pulsing");
    auto* constraint = root->AddComponent<eng::PositionConstraint>();
    constraint->weight = 0.5f;
    // The source is a sibling inside the prefab, so a copy has to point at its own icon. Its
    // weight differs from the constraint's, which would show up a mix-up of the two.
    constraint->AddSource({icon->transform(), 0.25f});
}

TEST_F(InstantiateTest, APrefabIsCopiedAsItIsNowWithItsInterfacePartsAndItsOwnActiveFlag) {
    eng::PrefabCatalog::Register("ui/row", BuildRow);
    GameObject* prefab = engine().assets().LoadPrefab("ui/row");
    ASSERT_NE(prefab, nullptr);
    // Each component of this prefab can be copied, so it is copied as it stands and not built
    // again. Both changes made here after loading must therefore show in the copy.
    prefab->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>()->set_text("Continue");
    prefab->transform()->Find("Icon")->gameObject()->SetActive(false);
    GameObject* parent = GameObject::Create("Panel");

    GameObject* copy = eng::Instantiate(prefab, parent->transform());
    // The prefab is named after the last part of its address, "row" from "ui/row", and the copy
    // adds its suffix to that.
    EXPECT_EQ(copy->name(), "row(Clone)");
    EXPECT_TRUE(copy->activeSelf()) << "the prefab's own flag, not the store's inactive root";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "cannot be copied"), 0u);
    const auto* text = copy->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Continue") << "a change to the loaded prefab reaches its copies";
    EXPECT_EQ(text->fontSize(), 22);
    EXPECT_EQ(text->alignment(), eng::TextAnchor::MiddleCenter);
    EXPECT_EQ(copy->transform()->Find("Label")->gameObject()->GetComponent<eng::Shadow>()->effectDistance(),
              (eng::Vector2{2.0f, -2.0f}));
    GameObject* icon = copy->transform()->Find("Icon")->gameObject();
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(icon->GetComponent<eng::Image>()->color(), (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    const auto* button = copy->GetComponent<eng::Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->onClick.persistentListenerCount(), 1u);
    auto* animator = copy->GetComponent<eng::Animator>();
    animator->SetTrigger("Pulse");
    // The trigger is acted on when the animator is updated, so the state is read only after a
    // frame.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, eng::Animator::StringToHash("Pulsing"));
    const auto* constraint = copy->GetComponent<eng::PositionConstraint>();
    EXPECT_FLOAT_EQ(constraint->weight, 0.5f);
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform.get(), icon->transform()) << "the copy's own icon";
    EXPECT_FLOAT_EQ(constraint->GetSource(0).weight, 0.25f);

    // The flag set through the catalog decides whether later copies start active; the copy made
    // above is not looked at again.
    eng::PrefabCatalog::SetPrefabActive(prefab, false);
    EXPECT_FALSE(eng::Instantiate(prefab, nullptr)->activeSelf()) << "a prefab marked inactive";
}

// A click on a copy's button reaches the copy's part the prefab's builder bound it to, never the prefab's,
// while a plain builder-wired listener is shared; a bound part that is gone is skipped.
TEST_F(InstantiateTest, ACopysBoundButtonListenerCallsTheCopysPart) {
    // With a copier the prefab is really copied. Without one it would be built again from the
    // recipe, which binds the new part anyway, and the rebinding of the listener would go
    // untested.
    Pointer::RegisterCopier();
    int plainClicks = 0;
    // The recipe and the listener it adds keep a reference to this local counter, so neither may
    // run after the test has returned.
    eng::PrefabCatalog::Register("ui/bound", [&plainClicks](GameObject* root) {
        GameObject* target = GameObject::CreateUI("Target");
        target->transform()->SetParent(root->transform(), false);
        auto* pointer = target->AddComponent<Pointer>();
        auto* button = root->AddComponent<eng::Button>();
        // The part is given to the listener as its target and comes back as the argument, which
        // lets a copy pass its own. A pointer captured in the lambda would still lead to the
        // prefab's part.
        button->onClick.AddPersistentListener(pointer, [](Pointer& bound) { ++bound.runTimeState; });
        button->onClick.AddPersistentListener([&plainClicks] { ++plainClicks; });
    });
    GameObject* prefab = engine().assets().LoadPrefab("ui/bound");
    ASSERT_NE(prefab, nullptr);

    GameObject* copy = eng::Instantiate(prefab, nullptr);
    ASSERT_NE(copy->GetComponent<eng::Button>(), nullptr);
    copy->GetComponent<eng::Button>()->onClick.Invoke();
    auto* copied = copy->transform()->Find("Target")->gameObject()->GetComponent<Pointer>();
    auto* original = prefab->transform()->Find("Target")->gameObject()->GetComponent<Pointer>();
    EXPECT_EQ(copied->runTimeState, 1) << "the copy's own part";
    EXPECT_EQ(original->runTimeState, 0) << "the prefab's part is not reached from a copy";
    EXPECT_EQ(plainClicks, 1);

    // Destroyed at once, so no frame has to pass before the next click. That click skips the bound
    // listener, whose part is gone, and still calls the plain one, which takes its count from 1 to
    // 2.
    eng::Object::DestroyImmediate(copied->gameObject());
    EXPECT_NO_THROW(copy->GetComponent<eng::Button>()->onClick.Invoke());
    EXPECT_EQ(original->runTimeState, 0);
    EXPECT_EQ(plainClicks, 2);
}

}  // namespace
