/*
 * Steps the device watcher through frames of scripted input and checks what follows a change of
 * device or controller family: listeners are told, key guides are laid out again, the cursor is
 * hidden or shown, and a pad layout is installed and saved. The watcher depends on the key source
 * for the device and on a service hook for the family, which the tests answer from a variable. A
 * second fixture replaces only that hook, so the layout passes through the real options store and
 * file.
 */
#include "game/system/input/InputDeviceWatcher.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/Cursor.h"
#include "engine/input/KeyCode.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/input/KeyGuideRegistry.h"

namespace {

using eng::KeyCode;
using Changes = std::vector<std::pair<int, int>>;

// Asks for input every frame, as the menus do: the key source learns the device only from queries.
class CountingGuide : public game::KeyGuideTarget {
public:
    int layouts = 0;
    void RelayoutGuide() override { ++layouts; }
};

// The result of the query is thrown away; asking is what makes the key source notice which device
// was used.
class MenuStandIn : public eng::MonoBehaviour {
public:
    void Update() override { game::InputManager::Instance()->IsAnyInput(); }
};

class InputDeviceWatcherTest : public InputFixture {
protected:
    InputDeviceWatcherTest() {
        // The hooks are replaced before the watcher is created, so it works with the test's
        // answers from its first frame.
        game::InputServiceHooks& hooks = game::InputServiceHooks::Current();
        hooks.controllerFamily = [this] { return family; };
        hooks.saveOptions = [this] { ++saves; };
        // A pad is connected from frame 0, which gives the unplugging test something to take away.
        script->SetJoystickNames({"Pad"}, 0);
        eng::GameObject::Create("Menu")->AddComponent<MenuStandIn>();
        // The guide registry with one shown guide: each refresh lays it out once.
        registry = eng::GameObject::Create("Registry")->AddComponent<game::KeyGuideRegistry>();
        eng::GameObject* guide = eng::GameObject::Create("Guide");
        shownGuide = guide->AddComponent<CountingGuide>();
        registry->RegisterEntry(shownGuide);
        watcher = eng::GameObject::Create("Watcher")->AddComponent<game::InputDeviceWatcher>();
        // Changes are kept as (from, to) pairs, so comparing with {{0, 1}} also proves that there
        // was only one change.
        watcher->AddDeviceChanged([this](int from, int to) { devices.emplace_back(from, to); });
        watcher->AddPlatformChanged([this](int from, int to) { families.emplace_back(from, to); });
    }

    // Starts at the family whose default bindings the base fixture installs, so no family change
    // is reported until a test sets another value.
    int family = 1;
    int saves = 0;
    game::KeyGuideRegistry* registry = nullptr;
    CountingGuide* shownGuide = nullptr;
    int Refreshes() const { return shownGuide->layouts; }
    Changes devices;
    Changes families;
    game::InputDeviceWatcher* watcher = nullptr;
};

TEST_F(InputDeviceWatcherTest, PadUseHidesTheCursorAndMouseMovementShowsIt) {
    // The button stays down over several frames, yet one change and one guide refresh are
    // expected: holding it must not report the device again.
    script->PadButton("South", 1.0f, Next(), Next() + 3);
    Frames(3);
    EXPECT_EQ(devices, (Changes{{0, 1}}));
    EXPECT_EQ(watcher->device(), 1);
    EXPECT_FALSE(eng::Cursor::visible());
    EXPECT_EQ(Refreshes(), 1) << "the guides follow the device";

    script->MouseMove({100, 100}, Next());
    Frames(1);
    EXPECT_TRUE(eng::Cursor::visible());
    EXPECT_EQ(watcher->device(), 1) << "moving the mouse changes no device";
}

TEST_F(InputDeviceWatcherTest, KeysBringTheCursorBackButJoystickButtonsDoNot) {
    script->PadButton("South", 1.0f, Next(), Next() + 1);
    Frames(1);
    ASSERT_FALSE(eng::Cursor::visible());
    // Joystick buttons have key codes of their own, so a check for any key would see this as a key
    // press and wrongly bring the cursor back.
    script->Tap(KeyCode::JoystickButton0, Next());
    Frames(1);
    EXPECT_FALSE(eng::Cursor::visible());
    script->Tap(KeyCode::F9, Next());
    Frames(1);
    EXPECT_TRUE(eng::Cursor::visible());
}

TEST_F(InputDeviceWatcherTest, UnpluggingThePadSwitchesBackToTheKeyboard) {
    script->PadButton("East", 1.0f, Next(), Next() + 1);
    Frames(2);
    // Forgets the earlier switch to the pad, so that only the effect of unplugging is compared.
    devices.clear();
    // The slot stays in the list with an empty name, so the watcher cannot go by the length of the
    // list.
    script->SetJoystickNames({""}, Next());
    Frames(1);
    EXPECT_EQ(devices, (Changes{{1, 0}}));
    EXPECT_EQ(watcher->device(), 0);
}

TEST_F(InputDeviceWatcherTest, MouseClicksNeverSwitchTheDeviceByThemselves) {
    script->Tap(KeyCode::Return, Next());
    Frames(2);
    devices.clear();
    script->Tap(KeyCode::Mouse1, Next());
    Frames(2);
    // The click did reach the key source, which now holds 2, but the watcher does not pass it on
    // as a device change.
    EXPECT_EQ(manager->GetKeySource().recentDevice, 2);
    EXPECT_TRUE(devices.empty());
}

TEST_F(InputDeviceWatcherTest, AFamilyChangeInstallsItsLayoutAndSavesOnce) {
    family = 2;
    Frames(1);
    EXPECT_EQ(families, (Changes{{1, 2}}));
    EXPECT_EQ(watcher->controllerFamily(), 2);
    // The layout of family 2 has Decide on button 1 and Cancel on button 0.
    EXPECT_EQ(pad->GetPadForAction("Decide"), 1);
    EXPECT_EQ(pad->GetPadForAction("Cancel"), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Refreshes(), 1) << "the guides follow the pad type";
    // The family stays at 2 for two more frames. Saving and laying out belong to the change and
    // not to the value, so neither count may grow.
    Frames(2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Refreshes(), 1);

    // Offers a saved layout for family 4 only, and it binds nothing but Decide. A saved layout
    // replaces the installed one as a whole and is not merged with it, so Cancel loses its button.
    game::InputServiceHooks::Current().savedPadLayout = [](int f) {
        return f == 4 ? std::optional<game::PadLayout>(game::PadLayout{{game::ActionId::Decide, 2}})
                      : std::nullopt;
    };
    family = 4;
    Frames(1);
    EXPECT_EQ(pad->GetPadForAction("Decide"), 2);
    EXPECT_EQ(pad->GetPadForAction("Cancel"), 999) << "left out of the saved layout: no button";
    EXPECT_EQ(saves, 2);
}

TEST_F(InputDeviceWatcherTest, InactiveWatcherAndRemovedHandlersStayQuiet) {
    // The token returned when adding is what names the handler for removal, since lambdas cannot
    // be compared.
    const int token =
        watcher->AddPlatformChanged([](int, int) { ADD_FAILURE() << "removed handler called"; });
    watcher->RemovePlatformChanged(token);
    // An inactive watcher neither reports the new family nor takes note of it, so the change from
    // 1 to 3 is still reported once it is active again.
    watcher->active = false;
    family = 3;
    Frames(1);
    EXPECT_TRUE(families.empty());
    watcher->active = true;
    Frames(1);
    EXPECT_EQ(families, (Changes{{1, 3}}));
}

// The options store and the options file as the game has them: nothing replaced but the platform's answer.
class InputDeviceWatcherWithOptionsTest : public InputFixture {
protected:
    InputDeviceWatcherWithOptionsTest() {
        game::InputServiceHooks::Current().controllerFamily = [this] { return family; };
        // Start-up reads the options file (none yet: the defaults) before the managers run a frame.
        game::OptionsFile::Instance().Load();
        eng::GameObject::Create("Watcher")->AddComponent<game::InputDeviceWatcher>();
    }
    int family = 1;
};

TEST_F(InputDeviceWatcherWithOptionsTest, ANewFamilyTakesTheSavedLayoutAndTheOptionsFileIsWritten) {
    game::ConfigManager& config = game::ConfigManager::Instance();
    // The layout is stored before the family changes, because it is looked up at the moment of the
    // change.
    config.DeviceKeyCodes()[3] = game::PadLayout{{game::ActionId::Decide, 2}, {game::ActionId::Cancel, 3}};
    family = 3;
    Frames(1);
    EXPECT_EQ(pad->GetPadForAction("Decide"), 2);
    EXPECT_EQ(pad->GetPadForAction("Cancel"), 3);

    // What the file holds now comes back on the next read, whatever the store was changed to meanwhile.
    config.DeviceKeyCodes()[3] = game::PadLayout{{game::ActionId::Decide, 0}};
    // Load replaces the store's content with the file's. Decide coming back as 2, and not as the 0
    // just assigned, shows that the layout was written when the family changed.
    game::OptionsFile::Instance().Load();
    EXPECT_EQ(config.DeviceKeyCodes()[3].at(game::ActionId::Decide), 2);
    // The assignment before the reload also dropped Cancel, so this entry can only have come from
    // the file.
    EXPECT_EQ(config.DeviceKeyCodes()[3].at(game::ActionId::Cancel), 3);
}

}  // namespace
