// The field rendering's dictionary visitors, number callbacks and type filters over small stand-in owners.

#include "game/core/KeyVisitClosures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace {

using game::KeyVisitClosures;

// Records each notification, so a call with the value 0 can be told from no call at all.
struct VisitedTarget final : game::IVisitTarget {
    void Notify(std::int32_t value) override { told.push_back(value); }
    std::vector<std::int32_t> told;
};

// An owner's entry with the parts the visitors read.
struct VisitedEntry {
    std::int32_t kind = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t mode = 0;
    std::int32_t subValue = 0;
    // May be null: the notifying visitor has to skip such an entry even when its other tests pass.
    VisitedTarget* target = nullptr;
    bool active = false;
    std::int32_t state = 0;
};

// An empty component class that gives the type checks something to match and, on a plain object,
// something to miss.
class LinkedMarker final : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "LinkedMarker"; }
};

class KeyVisitClosuresTest : public EngineTest {
protected:
    // Answers null for an absent key and does not insert one, unlike operator[]. The pointer stays
    // good while other entries are added, because std::map does not move its nodes.
    VisitedEntry* Find(std::int32_t key) {
        auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    // Captures only the fixture, so it may be declared before the entries: the map is looked at
    // when the function is called, not when it is made.
    std::function<VisitedEntry*(std::int32_t)> find = [this](std::int32_t key) { return Find(key); };
    std::map<std::int32_t, VisitedEntry> entries;
};

TEST_F(KeyVisitClosuresTest, TheVisitorsActOnlyOnPresentEntriesThatPassTheirTest) {
    VisitedTarget first;
    VisitedTarget second;
    // The values follow the field order: kind 1, a 10, b 11, mode 1, subValue 0, then target,
    // active and state. This entry passes the notifying test, being active and in state 2, not 5.
    entries[1] = VisitedEntry{1, 10, 11, 1, 0, &first, true, 2};
    // Active and with a target, but in state 5, the one given to NotifyUnlessInState below.
    entries[2] = VisitedEntry{0, 20, 21, 0, 0, &second, true, 5};
    // Like key 1 except for the missing target.
    entries[3] = VisitedEntry{1, 30, 31, 1, 0, nullptr, true, 2};
    entries[4] = VisitedEntry{0, 40, 41, 0, 0, &second, false, 2};
    // Key 9 has no entry, so every visitor also meets a failed lookup.
    const std::vector<std::int32_t> keys{1, 2, 3, 4, 9};

    std::vector<std::int32_t> kindOne;
    KeyVisitClosures::ValueMap accepted;
    KeyVisitClosures::ValueMap looked;
    const auto values = [](const VisitedEntry& e) { return KeyVisitClosures::Values{e.a, e.b}; };
    // Once built, the visitors all take just a key. Their lookups, field readers and destinations
    // are captured, which lets one loop run them all.
    const auto visitors = std::vector<std::function<void(std::int32_t)>>{
        KeyVisitClosures::RememberKindOne(
            find, [](const VisitedEntry& e) { return e.kind; }, &kindOne),
        KeyVisitClosures::StoreValuesWhenAccepted([](std::int32_t key) { return key != 2; }, find, values,
                                                  &accepted),
        KeyVisitClosures::StoreRecordValues([this](std::int32_t key) { return key == 2 ? Find(2) : nullptr; },
                                            values, &looked),
        KeyVisitClosures::GiveValueInModeOne(
            find, [](const VisitedEntry& e) { return e.mode; },
            [](VisitedEntry& e, std::int32_t v) { e.subValue = v; }, 77),
        KeyVisitClosures::NotifyUnlessInState(
            find, [](const VisitedEntry& e) { return e.target; },
            [](const VisitedEntry& e) { return e.active; }, [](const VisitedEntry& e) { return e.state; }, 5),
    };
    // Each visitor walks all the keys before the next one starts, so the collected lists follow
    // the order of the keys.
    for (const auto& visit : visitors)
        for (std::int32_t key : keys)
            visit(key);

    EXPECT_EQ(kindOne, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(accepted, (KeyVisitClosures::ValueMap{{1, {10, 11}}, {3, {30, 31}}, {4, {40, 41}}}))
        << "key 2 refused by the check, key 9 has no entry";
    // Here the lookup itself is the filter: it answers null for everything but key 2, and only
    // that key is stored.
    EXPECT_EQ(looked, (KeyVisitClosures::ValueMap{{2, {20, 21}}}));
    EXPECT_EQ(entries[1].subValue, 77);
    EXPECT_EQ(entries[3].subValue, 77);
    EXPECT_EQ(entries[2].subValue, 0) << "mode 0 is given nothing";
    // One notification carrying 0, from key 1. Key 3 has the same state but no target to tell.
    EXPECT_EQ(first.told, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(second.told.empty()) << "key 2 is in the captured state, key 4 is not active";

    std::map<std::int32_t, std::int32_t> stored{{6, 1}};
    const auto store = KeyVisitClosures::StoreInteger(&stored);
    store(6, 8);
    store(7, 9);
    EXPECT_EQ(stored, (std::map<std::int32_t, std::int32_t>{{6, 8}, {7, 9}})) << "a key's value is replaced";
}

TEST_F(KeyVisitClosuresTest, TheNumberCallbacksTakeOnlyTheOwnersOrTheCapturedNumber) {
    eng::GameObject* withMarker = eng::GameObject::Create("WithMarker");
    LinkedMarker* marker = withMarker->AddComponent<LinkedMarker>();
    eng::Ref<eng::GameObject> object;
    eng::Ref<LinkedMarker> component;
    // The owner's number comes from a function, here fixed at 3. The returned callback writes both
    // references when the numbers agree and leaves both alone when they differ.
    const auto take =
        KeyVisitClosures::TakeObjectForNumber<LinkedMarker>([] { return 3; }, &object, &component);
    take(2, withMarker);
    EXPECT_EQ(object.get(), nullptr) << "another number";
    take(3, withMarker);
    EXPECT_EQ(object.get(), withMarker);
    EXPECT_EQ(component.get(), marker);
    eng::GameObject* plain = eng::GameObject::Create("Plain");
    // Run while component still refers to the first object's marker, so the callback has to clear
    // it actively and not just skip the failed search.
    take(3, plain);
    EXPECT_EQ(object.get(), plain);
    EXPECT_EQ(component.get(), nullptr) << "an object without the class leaves no stale component";

    const std::vector<VisitedEntry> elements{VisitedEntry{.a = 4}, VisitedEntry{.a = 6},
                                             VisitedEntry{.a = 4}};
    const VisitedEntry* remembered = nullptr;
    // The callback answers each element's number whether it matches or not, and remembers the
    // address of a matching element. The vector must therefore outlive the remembered pointer.
    const auto remember = KeyVisitClosures::RememberByNumber<VisitedEntry>(
        6, [](const VisitedEntry& e) { return e.a; }, &remembered);
    EXPECT_EQ(remember(elements[0]), 4);
    EXPECT_EQ(remembered, nullptr);
    EXPECT_EQ(remember(elements[1]), 6);
    EXPECT_EQ(remembered, &elements[1]);

    std::int32_t visitedKey = -1;
    VisitedEntry* handedBack = nullptr;
    VisitedEntry data;
    // Turns a visitor that wants a key and a getter into a callback that takes only a pointer: the
    // key 12 is captured, and the getter hands back the pointer passed in.
    const auto wrap = KeyVisitClosures::WrapForVisit<VisitedEntry>(
        12, [&](std::int32_t key, std::function<VisitedEntry*()> inner) {
            visitedKey = key;
            handedBack = inner();
        });
    wrap(&data);
    EXPECT_EQ(visitedKey, 12);
    EXPECT_EQ(handedBack, &data);
}

TEST_F(KeyVisitClosuresTest, TheTypeFiltersPassOnlyALiveLinkedObjectOfTheirClass) {
    struct SceneObject {
        eng::Object* linked = nullptr;
    };
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    LinkedMarker* marker = holder->AddComponent<LinkedMarker>();
    SceneObject ofClass{marker};
    // A live object of the wrong class: it links the GameObject itself, not its marker.
    SceneObject ofOther{holder};
    SceneObject unlinked{};
    // Reads through its argument without a null check, so the filters must test the scene object
    // before they use it.
    const auto linked = [](const SceneObject& o) { return o.linked; };
    // Both filters apply the same test. This one answers a bool, the other the scene object itself
    // or null.
    const auto holds = KeyVisitClosures::HoldsLinked<LinkedMarker, SceneObject>(linked);
    const auto with = KeyVisitClosures::WithLinked<LinkedMarker, SceneObject>(linked);

    EXPECT_TRUE(holds(&ofClass));
    EXPECT_EQ(with(&ofClass), &ofClass);
    for (SceneObject* other : {&ofOther, &unlinked, static_cast<SceneObject*>(nullptr)}) {
        EXPECT_FALSE(holds(other));
        EXPECT_EQ(with(other), nullptr);
    }
    // The link in ofClass still holds its non-null pointer afterwards, so a plain null test would
    // let it pass; the filter has to ask whether the object is alive.
    eng::Object::DestroyImmediate(marker);
    EXPECT_FALSE(holds(&ofClass)) << "a destroyed linked object";
}

}  // namespace
