// The battle popup spawner over the sample's registry (its popup prefabs built here as the sample builds
// them) and the any-input waiter.

#include "game/ui/managers/BattlePopupSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/managers/AnyInputWaiter.h"
#include "game/ui/widgets/BattlePopups.h"
#include "support/EngineTest.h"

namespace {

using game::BattlePopupSpawner;

// Reads the whole file in binary, so line ends are kept as they are. A file that cannot be opened
// gives an empty string here, not an error.
std::string ReadSample(const std::string& file) {
    std::ifstream in(testing_support::SampleDataRoot() / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills a prefab's root with the popup component and one child that carries its digits. One
// template serves both popup kinds, and its two instances are registered as the catalogue's
// builders.
template <class Popup>
void BuildPopup(eng::GameObject* root) {
    auto* popup = root->AddComponent<Popup>();
    eng::GameObject* digits = eng::GameObject::CreateUI("Digits");
    digits->transform()->SetParent(root->transform(), false);
    // The choice is made at compile time because the branch not taken is not instantiated: each
    // popup type needs only the member that its own branch names.
    if constexpr (std::is_same_v<Popup, game::BattleLabelPopup>)
        popup->label = digits->AddComponent<eng::Text>();
    else
        popup->digitsRoot = digits;
}

class BattlePopupSpawnerTest : public EngineTest {
protected:
    void SetUp() override {
        // Collects error texts from here on, so tests can require that a load logged none or
        // exactly one.
        console().set_listener([this](const eng::LogEntry& entry) {
            if (entry.type == eng::LogType::Error)
                errors.push_back(entry.text);
        });
        // The language is part of the asset names that the spawner preloads, so it has to be set
        // before ReadyRoutine starts.
        game::ConfigManager::Instance().SetLanguageId(2);
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(ReadSample("registry.json")));
        game::RegisterBattlePopupCopiers();
        eng::PrefabCatalog::Register("battle/popups/number_popup", BuildPopup<game::DamageNumberPopup>);
        eng::PrefabCatalog::Register("battle/popups/label_popup", BuildPopup<game::BattleLabelPopup>);
        eng::PrefabCatalog::Register("battle/popups/digit_popup", [](eng::GameObject*) {});
        eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        eng::GameObject* layer = eng::GameObject::CreateUI("PopupLayer");
        // The spawner is added while its object is inactive, so popupParent is already set when
        // the component wakes on the activation below.
        layer->SetActive(false);
        spawner = layer->AddComponent<BattlePopupSpawner>();
        spawner->popupParent = layer;
        layer->SetActive(true);
    }
    // True means only that the routine ended within the limit. A preload that failed also ends, so
    // tests look at Loaded() to learn how it went.
    bool Ready() {
        eng::Coroutine running = spawner->StartCoroutine(spawner->ReadyRoutine());
        return host.RunUntil([&] { return running.IsFinished(); }, 30);
    }
    static eng::GameObject* Unit(const char* name, float x) {
        eng::GameObject* unit = eng::GameObject::Create(name);
        // Units differ in x, which lets a test tell from a popup's position whose head it stands
        // over.
        unit->transform()->set_position(eng::Vector3{x, 2.0f, 0.0f});
        return unit;
    }

    BattlePopupSpawner* spawner = nullptr;
    std::vector<std::string> errors;
};

TEST_F(BattlePopupSpawnerTest, TheReadyRoutineLoadsTheSixAssetsOfTheLanguageAndThenSetsLoaded) {
    // Set by hand so that the check below can see the routine clear it, not just find it false
    // from the beginning.
    spawner->loaded = true;
    // The coroutine runs to its first wait inside StartCoroutine, so the flag is already cleared
    // before a frame has passed.
    eng::Coroutine running = spawner->StartCoroutine(spawner->ReadyRoutine());
    EXPECT_FALSE(spawner->Loaded()) << "cleared while the assets load";
    ASSERT_TRUE(host.RunUntil([&] { return running.IsFinished(); }, 30));
    EXPECT_TRUE(spawner->Loaded());
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const BattlePopupSpawner::PreloadAsset& asset : BattlePopupSpawner::PreloadAssets(2))
        EXPECT_TRUE(game::AssetLoader::Instance()->IsLoadedByName(asset.group, asset.name)) << asset.name;
    // The fourth asset carries the language number in its name: language 5 gives "digits_5".
    EXPECT_EQ(BattlePopupSpawner::PreloadAssets(5)[3].name, "digits_5");
}

TEST_F(BattlePopupSpawnerTest, AnAssetTheRegistryLacksEndsThePreloadWithOneErrorAndLeavesLoadedFalse) {
    // English has its digit sprites, French none.
    game::ConfigManager::Instance().SetLanguageId(3);
    ASSERT_TRUE(Ready()) << "the preload does not wait for ever";
    EXPECT_FALSE(spawner->Loaded());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'digits_3' of group 'battle_popup_font'"), std::string::npos) << errors[0];
    // The battle's requests then do nothing.
    eng::GameObject* foe = Unit("Foe", 3.0f);
    // The request reaches the spawner through a hook and gives null while the spawner is not
    // loaded; no object may be left under the parent either.
    EXPECT_EQ(game::BattleUtility::ShowValuePopup(Unit("Hero", 1.0f), foe, 40), nullptr);
    EXPECT_EQ(spawner->popupParent->transform()->childCount(), 0);
}

TEST_F(BattlePopupSpawnerTest, ANumberPopupIsClampedOnlyWithItsFlagAndBelowTheFloor) {
    ASSERT_TRUE(Ready());
    eng::GameObject* target = Unit("Target", 1.0f);
    struct Case {
        std::int32_t value;
        bool clamp;
        std::int32_t shown;
    };
    // The floor is -9999 and needs the flag: -12000 becomes -9999 with it and stays -12000 without
    // it. There is no upper limit, so 12000 passes both ways, and -9999 itself is unchanged.
    for (const Case c : {Case{-12000, true, -9999}, Case{-12000, false, -12000}, Case{12000, true, 12000},
                         Case{12000, false, 12000}, Case{-9999, true, -9999}}) {
        SCOPED_TRACE(c.value);
        game::DamageNumberPopup* popup =
            spawner->SpawnNumberPopup(c.value, c.clamp, true, target->transform(), 4.0f, 5.0f);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->value(), c.shown);
        // The second argument does two things: it turns on the clamp and it chooses the heal
        // colour.
        EXPECT_EQ(popup->healColour(), c.clamp);
        EXPECT_TRUE(popup->miss());
        EXPECT_EQ(popup->target(), target->transform());
        EXPECT_EQ(popup->offset().x, 4.0f);
        EXPECT_EQ(popup->offset().y, 5.0f);
        EXPECT_EQ(popup->transform()->parent(), spawner->GetParentTransform());
        // The text is made from the clamped value, so the digits on screen agree with value().
        EXPECT_EQ(popup->shownText(), game::DamageNumberPopup::DigitsOf(c.shown));
    }
    EXPECT_EQ(game::DamageNumberPopup::DigitsOf(-12000), "12000");
    // The sign is dropped, and for INT32_MIN the magnitude does not fit in an int32_t, so DigitsOf
    // has to negate in a wider type or unsigned.
    EXPECT_EQ(game::DamageNumberPopup::DigitsOf(INT32_MIN), "2147483648");
}

TEST_F(BattlePopupSpawnerTest, TheBattleUtilitysValuePopupIsALabelPopupOverTheTargetUntilTheSpawnerGoes) {
    ASSERT_TRUE(Ready());
    eng::GameObject* hero = Unit("Hero", 1.0f);
    eng::GameObject* foe = Unit("Foe", 7.0f);
    eng::GameObject* shown = game::BattleUtility::ShowValuePopup(hero, foe, 35);
    ASSERT_NE(shown, nullptr);
    auto* popup = shown->GetComponent<game::BattleLabelPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->value(), 35);
    // The two units must not be swapped: the first one is kept as first(), and the popup stands
    // over the second, at its x of 7.
    EXPECT_EQ(popup->first(), hero->transform());
    EXPECT_EQ(popup->target(), foe->transform());
    EXPECT_EQ(popup->transform()->position().x, 7.0f);
    EXPECT_EQ(popup->label->text(), "35");
    EXPECT_EQ(shown->transform()->parent(), spawner->GetParentTransform());
    EXPECT_EQ(game::BattleUtility::ShowValuePopup(hero, foe, 0), nullptr) << "a value below 1 shows nothing";

    // Destroyed at once, with no frame in between, so the hook has to be removed by the
    // destruction itself. A hook left behind would call into a spawner that is gone.
    eng::Object::DestroyImmediate(spawner->gameObject());
    EXPECT_FALSE(game::BattleSeams::Current().showValuePopup) << "the hook goes with the spawner";
    EXPECT_EQ(game::BattleUtility::ShowValuePopup(hero, foe, 35), nullptr);
}

TEST_F(BattlePopupSpawnerTest, TheBattleUtilitysNumberRequestIsANumberPopupOverItsObjectWithOneLogLine) {
    std::vector<std::string> lines;
    // Takes the place of the listener from SetUp, so errors is no longer filled in this test and
    // every kind of line lands in lines.
    console().set_listener([&lines](const eng::LogEntry& entry) { lines.push_back(entry.text); });
    eng::GameObject* foe = Unit("Foe", 7.0f);
    // This request comes before the assets are loaded. It is dropped, not kept for later, which
    // the child count of 2 further down confirms.
    game::BattleUtility::ShowObjectNumber(foe, nullptr, 30, false, false);
    EXPECT_EQ(spawner->popupParent->transform()->childCount(), 0) << "nothing before the assets are ready";
    ASSERT_TRUE(Ready());
    // Removes what loading and the dropped request may have logged, so the counts below cover the
    // next two requests alone.
    lines.clear();
    game::BattleUtility::ShowObjectNumber(foe, nullptr, -30, false, false);
    // With both flags set the log tells of a miss and does not give the number 12.
    game::BattleUtility::ShowObjectNumber(foe, nullptr, 12, true, true);
    ASSERT_EQ(spawner->popupParent->transform()->childCount(), 2);
    auto* popup = spawner->popupParent->transform()->GetChild(0)->GetComponent<game::DamageNumberPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->target(), foe->transform());
    // The child at index 0 belongs to the first request: -30 is shown as 30, without its sign.
    EXPECT_EQ(popup->shownText(), "30");
    const auto count = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("Battle: the number popup shows 30 over Foe"), 1);
    EXPECT_EQ(count("Battle: the number popup shows a miss over Foe"), 1);

    eng::Object::DestroyImmediate(spawner->gameObject());
    EXPECT_FALSE(game::BattleSeams::Current().showNumberPopup) << "the hook goes with the spawner";
}

TEST_F(BattlePopupSpawnerTest, WithoutItsPrefabOrParentASpawnIsTheNullReferenceError) {
    // Before ReadyRoutine has run there is no prefab to copy, and a direct spawn throws, unlike a
    // request through BattleUtility, which gives null.
    EXPECT_THROW(spawner->SpawnNumberPopup(1, false, false, nullptr, 0.0f, 0.0f), eng::NullReferenceException)
        << "nothing loaded yet";
    ASSERT_TRUE(Ready());
    // The prefabs are loaded by now, so the missing parent is the one cause left for the
    // exceptions below.
    spawner->popupParent = nullptr;
    EXPECT_THROW(spawner->SpawnLabelPopup(1, nullptr, nullptr), eng::NullReferenceException);
    EXPECT_THROW(spawner->GetParentTransform(), eng::NullReferenceException);
}

class AnyInputWaiterTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        // Inactive until the prompt is assigned, because the waiter hides the prompt when it wakes
        // and needs the field by then.
        managers->SetActive(false);
        input = managers->AddComponent<game::InputManager>();
        waiter = managers->AddComponent<game::AnyInputWaiter>();
        eng::GameObject* prompt = eng::GameObject::CreateUI("Prompt");
        waiter->prompt = prompt->AddComponent<eng::Image>();
        managers->SetActive(true);
        // Forced input makes the manager take its action from SetForcedAction, so no real device
        // can affect the test.
        input->SetForced(true);
    }
    // A null action stands for a frame without input. The chosen action stays in force until the
    // next call, so it covers several ticks.
    void Press(bool pressed) { input->SetForcedAction(pressed ? &game::InputAction::Decide : nullptr); }

    game::InputManager* input = nullptr;
    game::AnyInputWaiter* waiter = nullptr;
};

TEST_F(AnyInputWaiterTest, TheCallbackRunsOnEveryFrameWithInputUntilItIsCleared) {
    EXPECT_FALSE(waiter->prompt->gameObject()->activeSelf()) << "the prompt is hidden when the waiter wakes";
    EXPECT_FALSE(waiter->IsWaiting());
    Press(true);
    waiter->Tick();  // nobody waits: nothing happens
    int calls = 0;
    waiter->SetCallback([&calls] { ++calls; });
    EXPECT_TRUE(waiter->IsWaiting());
    Press(false);
    waiter->Tick();
    EXPECT_EQ(calls, 0) << "a frame without input";
    Press(true);
    // The callback is not used up by the first input: two ticks with the action still held make
    // two calls. A caller that wants a single call has to clear it.
    waiter->Tick();
    waiter->Tick();
    EXPECT_EQ(calls, 2) << "input on two frames in a row";
    // After clearing, the same held action must no longer reach the callback, so the count stays
    // at 2.
    waiter->ClearCallback();
    waiter->Tick();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(waiter->IsWaiting());
}

}  // namespace
