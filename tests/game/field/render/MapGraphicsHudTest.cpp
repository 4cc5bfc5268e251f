/*
 * Checks the field HUD: where its windows sit, which of them each mode shows, its buttons, its
 * icon and map windows, and its loading. The first fixture wires a HUD by hand from bare
 * components, so the tests call it directly, with rules and actions supplied as callbacks that the
 * HUD asks or runs. The second lets the HUD load its windows from prefabs through the object
 * registry and checks what happens to the map camera's texture. Setup has to come before the load
 * routine, and Teardown undoes both. The last test covers the parsing of the HUD settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/FieldHudLayout.h"
#include "game/field/render/FieldHudSettings.h"
#include "game/field/render/GraphicToggle.h"
#include "game/field/render/MapGraphics.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/SpriteRendererEvents.h"
#include "game/ui/managers/SpriteWidget.h"
#include "support/EngineTest.h"

namespace {

using game::HudWindow;
using game::MapGraphics;

// A HUD with a layout root, windows 1 to 15 (4 and 12 with callbacks) and a minimap, all active.
class MapGraphicsHudTest : public EngineTest {
protected:
    MapGraphicsHudTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        hud = managers->AddComponent<MapGraphics>();
        layout = eng::GameObject::CreateUI("Layout")->AddComponent<game::FieldHudLayout>();
        hud->layoutRoot = layout;
        // Pair 0 belongs to the minimap and pair i to window i, which is why the windows are
        // numbered from 1. The first anchors use 0.1 and the second 0.9, so a window placed on the
        // wrong one of its pair is noticed.
        for (std::size_t i = 0; i < game::FieldHudLayout::kAnchorPairs; ++i) {
            layout->anchors[i] = {Anchor("First" + std::to_string(i), 0.1f),
                                  Anchor("Second" + std::to_string(i), 0.9f)};
        }
        for (std::size_t i = 1; i <= MapGraphics::kWindowCount; ++i) {
            eng::GameObject* object = eng::GameObject::CreateUI("Window" + std::to_string(i));
            hud->windows[i] = i == 4 || i == 12 ? object->AddComponent<game::CallbackWindow>()
                                                : object->AddComponent<HudWindow>();
        }
        hud->minimapWindow = eng::GameObject::CreateUI("Minimap")->AddComponent<game::MapMarkerOverlay>();
        // The parts are created active, so a part found inactive later was switched off by the
        // HUD.
        for (auto& part : layout->modeParts)
            part = eng::GameObject::Create("ModePart");
    }
    // For 0.1 this gives a minimum of (0.1, 0.1), a maximum of (0.1, 0.9) and a pivot of (0.1,
    // 0.5). All three differ between the anchors of a pair, so copying just some of them would
    // show.
    eng::RectTransform* Anchor(const std::string& name, float at) {
        auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI(name)->transform());
        rect->set_anchorMin({at, at});
        rect->set_anchorMax({at, 1.0f - at});
        rect->set_pivot({at, 0.5f});
        return rect;
    }
    bool Shown(std::size_t window) const { return hud->windows[window]->IsShown(); }
    MapGraphics* hud;
    game::FieldHudLayout* layout;
};

TEST_F(MapGraphicsHudTest, TheLayoutOptionPutsEveryWindowOnItsPairsFirstOrSecondAnchorWithItsAnchors) {
    // The option is applied both ways on the same HUD, so the second pass also proves that windows
    // already placed are moved to the other anchor.
    for (const bool option : {true, false}) {
        game::ConfigManager::Instance().SetSwitch6(option);
        hud->ApplyLayout();
        for (std::size_t i = 0; i <= MapGraphics::kWindowCount; ++i) {
            eng::Transform* window = i == 0 ? hud->minimapWindow->transform() : hud->windows[i]->transform();
            auto* anchor = dynamic_cast<eng::RectTransform*>(option ? layout->anchors[i].first.get()
                                                                    : layout->anchors[i].second.get());
            EXPECT_EQ(window->parent(), anchor) << "window " << i << " option " << option;
            const auto* rect = dynamic_cast<eng::RectTransform*>(window);
            EXPECT_EQ(rect->anchorMin(), anchor->anchorMin()) << i;
            EXPECT_EQ(rect->anchorMax(), anchor->anchorMax()) << i;
            EXPECT_EQ(rect->pivot(), anchor->pivot()) << i;
        }
    }
    // An object made with Create has a plain transform without anchors. Copying onto it must
    // throw, and the message must name the object.
    eng::GameObject* plain = eng::GameObject::Create("PlainWindow");
    try {
        MapGraphics::CopyAnchors(plain->transform(), layout->anchors[0].first.get());
        ADD_FAILURE() << "no error";
    } catch (const eng::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("PlainWindow"), std::string::npos) << e.what();
    }
}

TEST_F(MapGraphicsHudTest, FlagIdsPackAKindSlotAndAnIndexAndReadThatScriptVariable) {
    struct Case {
        std::int32_t id, offset;
        bool decodes;
        game::ScriptVariableKind kind;
        std::int32_t index;
    };
    using K = game::ScriptVariableKind;
    // The high part of an id picks the slot and the low 8 bits the index: 515 = 2 * 256 + 3 is
    // slot 2, index 3, and an offset of 4 moves it to the B flags. Slot 13 is the last valid one.
    // The id -300 with offset 4 would land on a valid slot if just the sum were checked, so the
    // sign of the id has to be tested by itself.
    for (const Case& c : {Case{515, 0, true, K::VFlagA2, 3}, Case{515, 4, true, K::VFlagB2, 3},
                          Case{255, 0, true, K::VFlagA0, 255}, Case{13 * 256, 0, true, K::VScalar, 0},
                          Case{14 * 256, 0, false, K::VFlagA0, 0}, Case{-1, 0, false, K::VFlagA0, 0},
                          Case{-300, 4, false, K::VFlagA0, 0}}) {
        K kind = K::VFlagA0;
        std::int32_t index = 0;
        EXPECT_EQ(MapGraphics::TryDecodeFlag(c.id, c.offset, kind, index), c.decodes)
            << c.id << "/" << c.offset;
        // Kind and index are compared for ids that decode; after a false answer the test relies on
        // neither.
        if (c.decodes) {
            EXPECT_EQ(kind, c.kind) << c.id;
            EXPECT_EQ(index, c.index) << c.id;
        }
    }
    game::ScriptVariables::Instance().Set(K::VFlagA2, 3, 1);
    // The same id reads two different variables. Only the A flag was set, so the B query stays
    // false.
    EXPECT_TRUE(MapGraphics::IsFlagSetA(515));
    EXPECT_FALSE(MapGraphics::IsFlagSetB(515));
    EXPECT_FALSE(MapGraphics::IsFlagSetA(-515)) << "a negative id reads as not set";
    try {
        // A negative id quietly reads as not set, but a slot past the end is an error whose
        // message holds the id, 14 * 256 = 3584.
        MapGraphics::IsFlagSet(14 * 256, 0);
        ADD_FAILURE() << "no error";
    } catch (const eng::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("3584"), std::string::npos) << e.what();
    }
}

TEST_F(MapGraphicsHudTest, HudModesSwitchTheWindowGroupsAndAnUnknownTypeOnlyAnswersTheRule) {
    std::vector<bool> heard;
    hud->SetWindowCallback(12, [&heard](bool state) { heard.push_back(state); });
    // Window 5 was created without callback support, as were all but 4 and 12, so giving it a
    // callback is refused.
    EXPECT_THROW(hud->SetWindowCallback(5, [](bool) {}), eng::ArgumentException);
    bool rule = false;
    // The rule captures the variable by reference, so changing it below changes the HUD's next
    // answer without setting the rule again.
    hud->hudRule = [&rule] { return rule; };

    // The return value is the rule's answer, not a sign of success: this mode does take effect
    // although false comes back.
    EXPECT_FALSE(hud->SetHudMode(1));
    EXPECT_FALSE(Shown(9)) << "window 9 follows the rule";
    EXPECT_TRUE(Shown(10) && Shown(11) && Shown(12));
    EXPECT_FALSE(Shown(1) || Shown(3) || Shown(4));
    EXPECT_EQ(heard, std::vector<bool>{false}) << "window 12 is told 0";

    rule = true;
    // Mode 2 hides window 9 even though the rule now says true, so the window follows the rule in
    // mode 1 but not here.
    EXPECT_TRUE(hud->SetHudMode(2));
    EXPECT_TRUE(Shown(1) && Shown(3) && Shown(4));
    EXPECT_FALSE(Shown(9) || Shown(10) || Shown(11) || Shown(12));
    EXPECT_EQ(hud->windows[5]->mode, 1);
    EXPECT_TRUE(hud->SetHudMode(0));
    EXPECT_EQ(hud->windows[5]->mode, 0);

    rule = false;
    // An unknown type still returns the rule's answer but leaves the windows and the stored mode
    // at what mode 0 set.
    EXPECT_FALSE(hud->SetHudMode(3));
    EXPECT_TRUE(Shown(1)) << "type 3 changes nothing";
    EXPECT_EQ(hud->GetHudMode(), 0);

    // Rows are modes and columns are the layout's parts. Row 0 is {true, false, true}, so applying
    // mode 0 switches off the middle part alone.
    hud->settings.modeTable = {{{true, false, true}, {false, true, false}, {false, false, false}}};
    hud->ApplyModeVisibility(0);
    EXPECT_TRUE(layout->modeParts[0]->activeSelf());
    EXPECT_FALSE(layout->modeParts[1]->activeSelf());
    EXPECT_TRUE(layout->modeParts[2]->activeSelf());
}

TEST_F(MapGraphicsHudTest, ButtonFlagsFollowPressesReleasesAndTheMenuState) {
    std::vector<bool> flagActions;
    int released = 0;
    hud->flagAction = [&flagActions](bool on) { flagActions.push_back(on); };
    hud->buttonActions[1] = [&released] { ++released; };
    hud->menuRule = [] { return true; };
    // The menu rule agrees, so the request opens the menu and runs the flag action with true. That
    // entry stays in the list and is counted again at the end of the test.
    hud->RequestMenu();
    EXPECT_TRUE(hud->IsMenuOpen());
    EXPECT_EQ(flagActions, std::vector<bool>{true});
    hud->PressButton(6);
    EXPECT_FALSE(hud->GetButtonFlag(6)) << "button 6 waits while the menu is open";
    // After object 1 has been made active the same press is accepted.
    hud->SetObject1Active(true);
    hud->PressButton(6);
    EXPECT_TRUE(hud->GetButtonFlag(6));

    for (std::size_t button : {0u, 1u, 7u, 10u})
        hud->PressButton(button);
    // Flags 8 and 9 are set directly because PressButton throws for them.
    hud->SetButtonFlag(8, true);
    hud->SetButtonFlag(9, true);
    // A release clears the flag and also runs the action registered for that button.
    hud->ReleaseButton(1);
    EXPECT_FALSE(hud->GetButtonFlag(1));
    EXPECT_EQ(released, 1);
    // Buttons 0, 6, 7 and 10 are still down at this point and get cleared; 8 and 9 survive because
    // clearing leaves held states alone.
    hud->ClearButtonFlags();
    for (std::size_t button = 0; button < MapGraphics::kButtonCount; ++button)
        EXPECT_EQ(hud->GetButtonFlag(button), button == 8 || button == 9) << button;
    EXPECT_THROW(hud->PressButton(8), eng::ArgumentException) << "8 and 9 are held states";

    // The menu button: the flag action with the minimap rule's answer in minimap mode, else the plain one.
    int plain = 0;
    hud->plainAction = [&plain] { ++plain; };
    // No enable query is set yet, so the button falls back to the plain action.
    hud->OnMenuButton();
    EXPECT_EQ(plain, 1);
    hud->enableQuery = [] { return true; };
    // With the query answering true, the flag action runs in place of the plain one. It adds the
    // false; the true before it came from RequestMenu.
    hud->OnMenuButton();
    EXPECT_EQ(flagActions, (std::vector<bool>{true, false}));
}

TEST_F(MapGraphicsHudTest, TheIconShowsTheTablesSpriteForTheTargetsSpriteName) {
    eng::Sprite* elderIcon = eng::Sprite::Create("map_elder");
    // The table is keyed by the name of the sprite the target shows, not by the name of the target
    // object.
    hud->iconTable["elder"] = elderIcon;
    hud->iconImage1 = eng::GameObject::CreateUI("Icon1")->AddComponent<eng::Image>();
    auto* target = eng::GameObject::Create("Target")->AddComponent<eng::SpriteRenderer>();
    target->set_sprite(eng::Sprite::Create("elder"));
    hud->SetIconTarget(target);
    EXPECT_EQ(hud->iconImage1->sprite(), elderIcon);
    target->set_sprite(eng::Sprite::Create("stranger"));
    // The target is set again after its sprite changed. An unknown name clears the picture but
    // keeps the icon object active, whereas a null target below deactivates the object.
    hud->SetIconTarget(target);
    EXPECT_TRUE(hud->iconImage1->gameObject()->activeSelf());
    EXPECT_EQ(hud->iconImage1->sprite(), nullptr) << "a name the table lacks shows no sprite";
    hud->SetIconTarget(nullptr);
    EXPECT_FALSE(hud->iconImage1->gameObject()->activeSelf());
}

// A map of 30 x 18 tiles as the map window reads it.
class WindowMap final : public game::IFieldMapInfo {
public:
    std::int32_t GetMapId() const override { return 2; }
    std::int32_t GetWidth() const override { return 30; }
    std::int32_t GetHeight() const override { return 18; }
    std::int32_t GetLoop(std::int32_t) const override { return 0; }
    eng::Vector2 GetOriginOffset() const override { return {0.0f, 0.0f}; }
    eng::Sprite* GetMarkerSprite(std::int32_t) const override { return nullptr; }
};

TEST_F(MapGraphicsHudTest, TheMapWindowShowsTheGivenMapAndTheListFormHidesItsContainer) {
    hud->mapWindow = eng::GameObject::CreateUI("MapWindow")->AddComponent<game::MiniMapView>();
    layout->mapWindowContainer = eng::GameObject::CreateUI("Container");
    // Both maps give identical answers, so the checks compare addresses to tell which one the
    // window holds.
    WindowMap first;
    WindowMap second;
    EXPECT_TRUE(hud->ShowMapFor(first));
    EXPECT_EQ(hud->mapWindow->iconSource, &first);
    EXPECT_TRUE(layout->mapWindowContainer->activeSelf());
    EXPECT_TRUE(hud->ShowMapForList({&second, &first}));
    EXPECT_EQ(hud->mapWindow->iconSource, &second) << "the list's first map";
    EXPECT_FALSE(layout->mapWindowContainer->activeSelf());
    EXPECT_THROW(hud->ShowMapForList({}), eng::ArgumentException);
    // The window holds a plain pointer to the map it shows. Passing null clears it while both
    // local maps are still alive.
    hud->SetMapWindowContent(nullptr);
    EXPECT_EQ(hud->mapWindow->iconSource, nullptr);
}

TEST_F(MapGraphicsHudTest, WindowFiveMirrorsTheSourcesRendererAndFollowsItsEvents) {
    eng::GameObject* object = eng::GameObject::CreateUI("Window5");
    // Takes the place of the fixture's plain window 5, which has no image to mirror into.
    auto* window5 = object->AddComponent<game::ModeWindow>();
    window5->image = object->AddComponent<eng::Image>();
    hud->windows[5] = window5;
    eng::GameObject* player = eng::GameObject::Create("Player");
    auto* renderer = player->AddComponent<eng::SpriteRenderer>();
    eng::Sprite* standing = eng::Sprite::Create("standing");
    eng::Sprite* walking = eng::Sprite::Create("walking");
    renderer->set_sprite(standing);
    renderer->flipX = true;
    auto* events = player->AddComponent<game::SpriteRendererEvents>();
    // The watcher needs its renderer before the HUD registers, since registering copies the
    // current sprite and flip straight away.
    events->Watch(renderer);
    hud->RegisterWindow5Events(*events);
    EXPECT_EQ(window5->image->sprite(), standing) << "the renderer's look at once";
    // A flipped renderer is shown through a negative x scale on the image.
    EXPECT_LT(window5->image->transform()->localScale().x, 0.0f);

    renderer->set_sprite(walking);
    renderer->flipX = false;
    // Changes to the renderer reach the window when the watcher is polled, so each change below is
    // followed by a poll before it is checked.
    events->Poll();
    EXPECT_EQ(window5->image->sprite(), walking);
    EXPECT_GT(window5->image->transform()->localScale().x, 0.0f);
    renderer->set_enabled(false);
    events->Poll();
    EXPECT_FALSE(window5->IsShown()) << "hidden with the renderer";
    renderer->set_enabled(true);
    events->Poll();
    EXPECT_TRUE(window5->IsShown());
    // Just the renderer component is destroyed. The watcher on the same object lives on, and its
    // next poll finds the renderer gone and clears the picture.
    eng::Object::DestroyImmediate(renderer);
    events->Poll();
    EXPECT_EQ(window5->image->sprite(), nullptr) << "the renderer went";
}

TEST_F(MapGraphicsHudTest, WindowSixSwitchesThroughItsTintWhoseDimmedFlagIsItsValue) {
    HudWindow* window6 = hud->windows[6].get();
    auto* tint = window6->gameObject()->AddComponent<game::GraphicToggle>();
    // The tint drives the window itself as its behaviour and colours the first graphic, so one
    // state change has to show in both.
    tint->behaviour = window6;
    tint->firstGraphic = window6->gameObject()->AddComponent<eng::Image>();
    hud->window6Tint = tint;
    // The value is the dimmed flag and therefore the opposite of enabled: an enabled window reads
    // false, a disabled one true.
    EXPECT_FALSE(hud->GetWindow6Value());
    hud->SetWindow6State(false);
    EXPECT_FALSE(hud->IsWindow6Enabled());
    EXPECT_TRUE(hud->GetWindow6Value()) << "a disabled button is dimmed";
    EXPECT_EQ(tint->firstGraphic->color(), game::GraphicToggle::DimmedColor());
    hud->SetWindow6State(true);
    EXPECT_TRUE(hud->IsWindow6Enabled());
    EXPECT_FALSE(hud->GetWindow6Value());
    EXPECT_EQ(tint->firstGraphic->color(), game::GraphicToggle::EnabledColor());
}

// Set-up, loading and teardown over one map window prefab and an area panel prefab that lacks its window.
class MapGraphicsLoadTest : public EngineTest {
protected:
    MapGraphicsLoadTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        hud = managers->AddComponent<MapGraphics>();
        // Loading goes through two lookups: the registry turns a group and key such as field_hud
        // and map_window into a prefab path, and the catalog turns that path into a builder. The
        // paths here must match the names registered below.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "field_hud", "value": {"entries": [
                {"key": "map_window", "value": "test_hud/map_window"},
                {"key": "area_panel", "value": "test_hud/area_panel"}]}}]})"));
        // The catalog is static and outlives a single test, so a prefab is registered only when it
        // is not there yet.
        if (!eng::PrefabCatalog::Contains("test_hud/map_window"))
            eng::PrefabCatalog::Register("test_hud/map_window", [](eng::GameObject* root) {
                auto* view = root->AddComponent<game::MiniMapView>();
                eng::GameObject* marker = eng::GameObject::CreateUI("PlayerMarker");
                marker->transform()->SetParent(root->transform(), false);
                marker->AddComponent<game::SpriteWidget>()->image = marker->AddComponent<eng::Image>();
                view->playerMarkerTemplate = marker;
            });
        // The builder adds nothing to the root, which makes a prefab that loads but has no window
        // component on it.
        if (!eng::PrefabCatalog::Contains("test_hud/area_panel"))
            eng::PrefabCatalog::Register("test_hud/area_panel", [](eng::GameObject*) {});
        hud->prefabList = {{"field_hud", "map_window"}, {"field_hud", "area_panel"}};
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // The map camera has index 13, so 14 cameras are needed for it to exist. It starts out
        // drawing into a texture that belongs to the test.
        for (int i = 0; i < 14; ++i)
            cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
        mapTexture = eng::RenderTexture::Create(64, 32, "MapCamera");
        cameras->cameras[13]->set_targetTexture(mapTexture);
    }
    MapGraphics* hud;
    eng::RenderTexture* mapTexture;
};

TEST_F(MapGraphicsLoadTest, TheMapCameraDrawsIntoTheHudsOwnTextureUntilTeardownGivesItsOwnBack) {
    // Cleared first so that the error counted below can only come from this load.
    console().Clear();
    hud->Setup();
    eng::Coroutine routine = hud->StartCoroutine(hud->LoadRoutine());
    // The load runs as a coroutine, so the host is stepped until the HUD reports ready, with a
    // limit of 20 that makes a stuck load fail.
    ASSERT_TRUE(host.RunUntil([&] { return hud->IsReady(); }, 20));
    ASSERT_TRUE(hud->mapWindow);
    eng::Camera* camera = game::CameraManager::Instance()->GetCamera(13).get();
    ASSERT_NE(camera->targetTexture(), mapTexture);
    // The HUD draws into a texture of its own, named after the camera's and with the same width of
    // 64, and leaves the original untouched for Teardown to put back.
    EXPECT_EQ(camera->targetTexture(), hud->GetOwnMapTexture());
    EXPECT_EQ(camera->targetTexture()->name(), "MapCamera (field HUD)");
    EXPECT_EQ(camera->targetTexture()->width(), 64);
    EXPECT_FALSE(hud->areaPanel) << "the panel prefab has no window";
    // The broken panel is logged once under its group and key, and the load still reaches ready
    // with the map window in place.
    EXPECT_EQ(console().Count(eng::LogType::Error, "field_hud/area_panel"), 1u);

    // Teardown must return the camera's original texture as well as drop its own; otherwise the
    // camera would be left pointing at a texture the HUD no longer keeps.
    hud->Teardown();
    EXPECT_EQ(camera->targetTexture(), mapTexture);
    EXPECT_EQ(hud->GetOwnMapTexture(), nullptr);
    EXPECT_FALSE(hud->IsReady());
}

TEST(FieldHudSettingsTest, TheSettingsReadTheirTablesAndRefuseADamagedOneNamingTheKey) {
    const game::FieldHudSettings read = game::FieldHudSettings::Parse(
        R"({"modes": [[false, false, true], [true, true, true], [false, true, false]], "confirmSound": 7,
            "icons": {"Ada": "map_party"}})");
    // The first index is the mode and the second the part, in the order of the text.
    EXPECT_TRUE(read.modeTable[1][2]);
    EXPECT_FALSE(read.modeTable[0][0]);
    EXPECT_EQ(read.confirmSound, 7);
    EXPECT_EQ(read.iconNames.at("Ada"), "map_party");
    // In turn: a root that is no object, a mode table that is not three by three, a negative sound
    // number and an icon name that is no string. Each must throw with the settings key in the
    // message.
    for (const char* bad :
         {"[]", R"({"modes": [[true]]})", R"({"confirmSound": -2})", R"({"icons": {"a": 3}})"}) {
        try {
            game::FieldHudSettings::Parse(bad);
            ADD_FAILURE() << bad;
        } catch (const eng::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("ui/field_hud"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
