/*
 * Follows a field map entity from its location row to its destruction. The tests read the values
 * derived from a row, with and without one, then fill the entity's keyed sets of components, map
 * objects and animations, select among them and destroy the entity. Engine objects are watched
 * through references that turn false once the object is gone. Two further tests cover the object
 * that admits ids from a list and the effect render actors held by id.
 */
#include "game/field/map/FieldEntity.h"

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/map/IdSetFieldObject.h"

namespace {

using game::FieldEntity;

// Location 1 loops on Y (flip kind 2), is of kind 3 and links map 1; location 7 has the unknown flip kind 7.
class FieldEntityTest : public CopiedDataTest {
protected:
    FieldEntityTest() {
        // The rows must be written before the load that follows. In row 1, int05 and int06 give
        // the grid size 24 x 18, int10 the kind 3, int12 the flip kind 2 and int15 the column that
        // is tested for one. The label comes from text2, where a dash stands for no text.
        WriteTable(
            "location",
            "id,text0,text1,text2,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,mapId,int12,"
            "int13,int14,int15,int16\n"
            "1,location.emberford,emberford,-,1251,2,3,4,24,18,0,0,0,3,1,2,0,0,1,0\n"
            "7,location.other,other,label.other,0,0,0,0,0,0,0,0,0,0,0,7,0,0,0,0\n");
        EXPECT_TRUE(LoadAll());
    }

    // Wraps raw pointers into the shared list that an entity takes. Null items are kept, as one
    // test needs a gap in its list.
    static std::shared_ptr<FieldEntity::ComponentList> Components(
        std::vector<game::MapObjectComponent*> items) {
        auto list = std::make_shared<FieldEntity::ComponentList>();
        for (game::MapObjectComponent* item : items)
            list->emplace_back(item);
        return list;
    }
    // Puts the component on a new game object of its own, so that destroying or hiding one does
    // not touch the others.
    template <class T>
    static T* Object(const char* name, int dataType) {
        auto* component = eng::GameObject::Create(name)->AddComponent<T>();
        component->dataType = dataType;
        return component;
    }
};

TEST_F(FieldEntityTest, AMapWithoutARowKeepsTheDefaultsAndStillHasItsContainers) {
    FieldEntity entity(99, nullptr);
    EXPECT_EQ(entity.GetRecord(), nullptr);
    EXPECT_EQ(entity.GetFlipKind(), 0);
    // The default is -1 and not 0, so a map without a row does not pass the zero test that
    // follows.
    EXPECT_EQ(entity.GetLinkedValue(), -1);
    EXPECT_FALSE(entity.IsLinkedValueZero());
    EXPECT_EQ(entity.GetKind(), 1);
    EXPECT_TRUE(entity.IsNotKind3());
    EXPECT_EQ(entity.GetGridSize(), eng::Vector2Int(0, 0));
    EXPECT_EQ(entity.GetName(), "");
    EXPECT_FALSE(entity.GetEventName().has_value());
    EXPECT_FALSE(entity.GetMapName().has_value());
    // The other getters fall back to a default when there is no row, but this one throws.
    EXPECT_THROW(entity.GetInt7(), eng::NullReferenceException);
    const eng::Color color = entity.GetMapColor(true);
    EXPECT_EQ(color.a, 1.0f);
    EXPECT_EQ(entity.GetMapColor(false).a, 0.0f);

    // The sets work without a row, and destroying the entity must cope with a missing view and a
    // missing root.
    entity.AddChildren(FieldEntity::kDefaultKey, Components({}));
    entity.SetMapObjects(FieldEntity::kDefaultKey, std::make_shared<FieldEntity::ObjectList>());
    EXPECT_NO_THROW(entity.SelectMapObjects(FieldEntity::kDefaultKey));
    EXPECT_NO_THROW(entity.Destroy());
}

TEST_F(FieldEntityTest, TheRowGivesFlipLinkLabelsAndTheEvent) {
    const FieldEntity entity(1, std::make_shared<game::FieldMapView>("location.emberford"));
    EXPECT_EQ(entity.GetFlipKind(), 2);
    // Both start at -1, a value no flip kind here gives, so a factor left unwritten would be
    // noticed.
    std::int32_t x = -1;
    std::int32_t y = -1;
    entity.GetFlipFactors(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(entity.GetLinkedId(), 1);
    EXPECT_EQ(entity.GetLinkedValue(), 0) << "map 1's collision switch";
    EXPECT_TRUE(entity.IsLinkedValueZero());
    EXPECT_EQ(entity.GetLinkedName(), "map.emberford");
    EXPECT_EQ(entity.GetLabel(), "") << "the placeholder reads as no text";
    EXPECT_EQ(entity.GetKind(), 3);
    EXPECT_FALSE(entity.IsNotKind3());
    EXPECT_TRUE(entity.IsColumn15One());
    EXPECT_EQ(entity.GetGridSize(), eng::Vector2Int(24, 18));
    EXPECT_EQ(entity.GetInt2(), 2);
    EXPECT_EQ(entity.GetEventName(), std::optional<std::string>("field_arrival"));
    EXPECT_EQ(entity.GetMapName(), std::optional<std::string>("location.emberford"));

    const FieldEntity other(7, nullptr);
    // The variables still hold 0 and 1 from the first entity. An unknown kind must therefore write
    // the zero itself and not merely leave y alone.
    other.GetFlipFactors(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(other.GetLabel(), "label.other");
}

TEST_F(FieldEntityTest, LayerSetsListTheirCollidersAndWarnForKeysTheyLack) {
    FieldEntity entity(1, nullptr);
    // An object needs both the type 19 and the collider class to be listed. The plain object has
    // the type alone, the door has neither, and the null item must be passed over.
    auto* collider = Object<game::ColliderMapObject>("Collider", 19);
    auto* plain = Object<game::MapObjectComponent>("Plain", 19);
    auto* door = Object<game::MapObjectComponent>("Door", 2);
    entity.AddChildren(FieldEntity::kDefaultKey, Components({collider, plain, door, nullptr}));
    const auto colliders = entity.GetType19Components();
    ASSERT_NE(colliders, nullptr);
    ASSERT_EQ(colliders->size(), 1u) << "a type-19 object of another class adds no entry";
    EXPECT_EQ((*colliders)[0].get(), collider);
    EXPECT_EQ(entity.GetKeys(), std::vector<std::string>{FieldEntity::kDefaultKey});

    console().Clear();
    EXPECT_EQ(entity.GetChildren(""), nullptr);
    EXPECT_EQ(entity.GetChildren("altar"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "FieldEntity"), 2u) << "one warning per call";
    EXPECT_EQ(entity.GetAnimations(""), nullptr);
    EXPECT_EQ(entity.GetAnimations("altar"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "FieldEntity"), 2u)
        << "animations are looked up silently";

    // The list still has its null item, which must not stop the door from being switched off.
    entity.SetChildrenActive(FieldEntity::kDefaultKey, false);
    EXPECT_FALSE(door->gameObject()->activeSelf());
}

TEST_F(FieldEntityTest, SelectingASetListsTheDefaultsFirstAndTheDefaultKeyListsThemTwice) {
    FieldEntity entity(1, nullptr);
    // The defaults have the ids 1 and 2 and the altar set has id 3, so an entry's id tells which
    // set it came from.
    auto defaults = std::make_shared<FieldEntity::ObjectList>(FieldEntity::ObjectList{
        std::make_shared<game::FieldObjectBase>(1, 2), std::make_shared<game::FieldObjectBase>(2, 20)});
    auto altar = std::make_shared<FieldEntity::ObjectList>(
        FieldEntity::ObjectList{std::make_shared<game::FieldObjectBase>(3, 19)});
    entity.SetMapObjects(FieldEntity::kDefaultKey, defaults);
    entity.SetMapObjects("altar", altar);
    entity.SetMapObjects("ignored", nullptr);
    // A selection builds the active list afresh: 2 defaults plus 1 altar object make 3, the
    // default key gives 2 + 2 = 4, and an unknown key leaves the 2 defaults. If lists were added
    // to the previous one, the sizes would keep growing.
    entity.SelectMapObjects("altar");
    ASSERT_EQ(entity.GetActiveMapObjects()->size(), 3u);
    EXPECT_EQ((*entity.GetActiveMapObjects())[2]->id, 3);
    entity.SelectMapObjects(FieldEntity::kDefaultKey);
    ASSERT_EQ(entity.GetActiveMapObjects()->size(), 4u);
    EXPECT_EQ((*entity.GetActiveMapObjects())[2]->id, 1);
    entity.SelectMapObjects("unknown");
    EXPECT_EQ(entity.GetActiveMapObjects()->size(), 2u);
}

TEST_F(FieldEntityTest, DestroyReleasesEverythingOnceEvenWhenTheEngineDestroyedPartsAlready) {
    FieldEntity entity(1, std::make_shared<game::FieldMapView>("location.emberford"));
    eng::GameObject* root = eng::GameObject::Create("MapRoot");
    entity.SetRoot(root, root->transform());
    auto* collider = Object<game::ColliderMapObject>("Collider", 19);
    auto* gone = Object<game::MapObjectComponent>("Gone", 3);
    entity.AddChildren(FieldEntity::kDefaultKey, Components({collider, gone}));
    eng::GameObject* animated = eng::GameObject::Create("Animated");
    auto player = std::make_shared<game::PerspectiveBillboard>(animated->transform());
    entity.SetAnimations(FieldEntity::kDefaultKey, std::make_shared<FieldEntity::AnimationList>(
                                                       FieldEntity::AnimationList{player, nullptr}));
    // Destroyed while the entity still lists it, so the entity's own destruction meets a reference
    // to an object that no longer exists. The null entry in the animation list is a second gap of
    // this kind.
    eng::Object::DestroyImmediate(gone->gameObject());

    // These are taken before the destruction because the raw pointers could not be tested
    // afterwards.
    const eng::Ref<eng::GameObject> rootRef(root);
    const eng::Ref<eng::GameObject> animatedRef(animated);
    const eng::Ref<game::ColliderMapObject> colliderRef(collider);
    EXPECT_NO_THROW(entity.Destroy());
    EXPECT_FALSE(rootRef) << "the root goes at once";
    EXPECT_FALSE(entity.GetMapView());
    // The collider is released at once but its object lives until the frame below has run, so it
    // can still be read here.
    EXPECT_TRUE(colliderRef->IsReleased());
    Frames(1);
    EXPECT_FALSE(colliderRef);
    EXPECT_FALSE(animatedRef) << "the animation player destroyed its objects";
    EXPECT_TRUE(entity.GetKeys().empty());
}

}  // namespace

namespace {

TEST_F(FieldEntityTest, AnIdListAdmitsTheIdsItNamesOrEveryAreaWithAKind) {
    game::IdSetFieldObject object;
    game::MapObjectDef definition(12);
    definition.type = game::IdSetFieldObject::kEntryType;
    definition.idList = "3,5,3";
    definition.copyA = 7;
    definition.tilePosition = {32.0f, 48.0f};
    eng::GameObject* linked = eng::GameObject::Create("Linked");
    definition.linkedObject = linked;
    definition.linkedAsset = linked;
    // The first step takes over the id and type but leaves the id list empty; the set-up step is
    // the one that parses the text.
    object.Initialise(definition);
    EXPECT_EQ(object.id, 12);
    EXPECT_EQ(object.type, game::IdSetFieldObject::kEntryType);
    EXPECT_TRUE(object.allowedIds.empty());
    object.Setup(definition);
    // Order and duplicates are kept as written, so the list cannot be treated as a set of distinct
    // ids.
    EXPECT_EQ(object.allowedIds, (std::vector<std::int32_t>{3, 5, 3}));
    EXPECT_TRUE(object.Allows(5));
    EXPECT_FALSE(object.Allows(4));
    EXPECT_EQ(object.copyA, 7);
    EXPECT_EQ(object.copyE, 15);
    EXPECT_EQ(object.pixelPosition, (eng::Vector2{32.0f, 48.0f})) << "the base's set-up ran";
    EXPECT_EQ(object.linkedObject.get(), linked);
    EXPECT_EQ(object.linkedAsset.get(), linked);
    // A gap between two commas is an error. The list is empty afterwards: neither the earlier ids
    // 3, 5, 3 nor the 3 read before the gap remain.
    EXPECT_THROW(object.BuildAllowedIds("3,,5"), eng::FormatException);
    EXPECT_TRUE(object.allowedIds.empty());
    object.BuildAllowedIds("");
    EXPECT_EQ(object.allowedIds, (std::vector<std::int32_t>{2, 1})) << "the sample's areas, raft and on foot";
}

}  // namespace

namespace {

// One effect render actor per effect id: a second one for a held id is refused (the first stays), and the
// map's destruction releases and destroys the ones it holds.
TEST_F(FieldEntityTest, AMapHoldsOneEffectRenderActorPerIdAndDestroysThem) {
    FieldEntity entity(1, nullptr);
    auto* first = eng::GameObject::Create("Effect1")->AddComponent<game::FieldEffectRenderActor>();
    auto* second = eng::GameObject::Create("Effect1b")->AddComponent<game::FieldEffectRenderActor>();
    entity.AddEffectRender(1, first);
    EXPECT_THROW(entity.AddEffectRender(1, second), eng::ArgumentException);
    // Id 2 is free, so the null actor is the reason for this error, and the lookup below shows
    // that no entry was made for it.
    EXPECT_THROW(entity.AddEffectRender(2, nullptr), eng::ArgumentNullException);
    EXPECT_EQ(entity.FindEffectRender(1), first);
    EXPECT_EQ(entity.FindEffectRender(2), nullptr);
    // Taken while the actor is alive, since the raw pointer could not show that it has gone.
    const eng::Ref<game::FieldEffectRenderActor> held = first;
    entity.Destroy();
    // One frame is run before the check, which gives a destruction put off to the end of the frame
    // time to happen.
    host.RunFrames(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(entity.GetEffectRenderCount(), 0u);
}

}  // namespace
