/*
 * Tests the battle menu's root by itself, with a command menu that has no windows and with the
 * caption and marker strip of the real layout. The fixture loads the root, resets its window and
 * collects finished orders in `results`, while RecordingRoot keeps the sound ids in `played`. Keys
 * are scheduled for the next frame and handled by an explicit Tick, so one helper call is one
 * decision of the root. The tests cover opening and closing, the marker strip and caption, the
 * pointer's place with and without cameras, and the order in which the hide key, the lock, the
 * sub-panel toggle and fast-forward rule each other out.
 */
#include "game/menu/lists/BattleMenuRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/ScreenAnchor.h"
#include "game/field/actors/CameraManager.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/menu/lists/CaptionWidgets.h"
#include "game/state/owned/BattleAction.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconStrip.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using battle_menu_test::TestUnit;
using eng::KeyCode;
using game::lists::BattleCommandMenu;
using game::lists::BattleMenuRoot;
using testing_support::Child;

// Keeps sound ids in a list instead of playing them, so a test can also prove that a refused key
// stays silent.
class RecordingRoot : public BattleMenuRoot {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A root with its two sub-panels and an extra part, a command menu without windows, a caption and a marker
// strip, loaded and started; the host's finish callback records the orders.
class BattleMenuRootTest : public battle_menu_test::BattleMenuFixture {
protected:
    // Uses EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    BattleMenuRootTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Root");
        root = object->AddComponent<RecordingRoot>();
        root->commandMenuParent = Child(object, "Menu");
        root->captionParent = Child(object, "Caption");
        root->markerParent = Child(object, "Markers");
        root->subPanelA = Child(object, "SubA")->AddComponent<eng::Image>();
        root->subPanelB = Child(object, "SubB")->AddComponent<eng::Image>();
        root->extraPart = Child(object, "Extra");
        // The parents and makers are filled in before Load starts, since the load builds the
        // command menu, caption and strip through them.
        root->commandMenuMaker = [](eng::GameObject* parent) {
            return Child(parent, "CommandMenu")->AddComponent<BattleCommandMenu>();
        };
        root->captionMaker = [](eng::GameObject* parent) {
            return game::lists::BattleMenuLayout::MakeCaption(parent);
        };
        root->markerMaker = [](eng::GameObject* parent) {
            return game::lists::BattleMenuLayout::MakeMarkerStrip(parent);
        };
        const eng::Coroutine load = root->StartCoroutine(root->Load());
        EXPECT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        // The window is reset only after the load is complete; the tests find the root in kStarted
        // from here on.
        root->ResetWindow();
        // With this flag false the root refuses the sub-panel key, so it is raised for all tests
        // and lowered again only where that refusal is checked.
        root->toggleAllowed = true;
        root->SetFinishCallback(
            [this](const BattleMenuRoot::ActionList& actions) { results.push_back(actions); });
    }
    // The key is set for the coming frame, Frames(1) reaches it and Tick reads it. No delay is
    // waited out, as the root takes these keys at once.
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        Frames(1);
        root->Tick();
    }
    // Both fast-forward keys held for a frame the root steps in; then released.
    void HoldBoth() {
        // Tick runs on the first held frame. The three frames after it carry the script past the
        // end of both holds, so the keys are up when the next helper starts, and `dualHold` can be
        // read as that one Tick left it.
        script->Hold(KeyCode::Alpha2, Next(), Next() + 1);
        script->Hold(KeyCode::Alpha3, Next(), Next() + 1);
        Frames(1);
        root->Tick();
        Frames(3);
    }
    // Asks sub-panel A alone; `subPanelsShown` is the root's own flag for the pair.
    bool SubPanelsShown() const { return root->subPanelA->gameObject()->activeSelf(); }

    RecordingRoot* root = nullptr;
    std::vector<BattleMenuRoot::ActionList> results;
};

TEST_F(BattleMenuRootTest, StartingRestsInStateOneAndOpeningOpensTheCommandMenuForTheUnit) {
    EXPECT_EQ(root->CurrentState(), BattleMenuRoot::kStarted);
    ASSERT_NE(root->commandMenu(), nullptr);
    ASSERT_NE(root->pointer(), nullptr);
    EXPECT_FALSE(root->pointer()->gameObject()->activeSelf());
    EXPECT_FALSE(SubPanelsShown());

    root->Close();
    EXPECT_EQ(root->CurrentState(), BattleMenuRoot::kStarted) << "closing outside state 2 does nothing";

    game::OwnedCharacter member;
    TestUnit unit(0, 0, &member);
    // The last argument is the open mode, which the root hands on to the command menu unchanged.
    root->Open(&unit, {&unit}, 2);
    EXPECT_EQ(root->CurrentState(), BattleMenuRoot::kOpen);
    EXPECT_EQ(root->GetCurrentView(), &unit);
    EXPECT_EQ(root->commandMenu()->CurrentState(), BattleCommandMenu::kCommand);
    EXPECT_EQ(root->commandMenu()->openMode(), 2);
    EXPECT_TRUE(root->pointer()->gameObject()->activeSelf());

    // The command menu's orders reach the host once, and the root goes idle.
    root->commandMenu()->Submit({std::make_shared<game::BattleAction>()});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].size(), 1u);
    EXPECT_EQ(root->CurrentState(), BattleMenuRoot::kIdle);
    EXPECT_EQ(root->GetCurrentView(), nullptr);
    EXPECT_EQ(root->commandMenu()->CurrentState(), BattleCommandMenu::kIdle);
    EXPECT_FALSE(root->pointer()->gameObject()->activeSelf());

    // Opening works from kIdle as well as from kStarted, and Close without an order leads to the
    // same idle state as Submit.
    root->Open(&unit, {&unit}, 0);
    root->Close();
    EXPECT_EQ(root->CurrentState(), BattleMenuRoot::kIdle);
    EXPECT_EQ(root->GetCurrentView(), nullptr);
}

// The layout's marker strip: cleared when the root sets up, then the input sequence's codes on its icons
// and the range from the player's progress marked, the first icon of the range apart.
TEST_F(BattleMenuRootTest, TheMarkerStripShowsTheSequenceCodesAndMarksTheRangeFromTheProgress) {
    ASSERT_NE(root->markers(), nullptr);
    const game::IconStrip* strip = root->markers()->icons.get();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->icons.size(), static_cast<std::size_t>(game::lists::BattleMenuLayout::kMarkerIcons));
    const auto shown = [](const eng::Ref<eng::GameObject>& object) { return object->activeSelf(); };
    // Nothing has been shown yet, so each icon and each of its three marks has to be off;
    // otherwise the checks below could pass on leftovers.
    for (const game::IconStrip::Icon& icon : strip->icons) {
        EXPECT_FALSE(shown(icon.object));
        EXPECT_FALSE(shown(icon.firstMark) || shown(icon.mark) || shown(icon.extra));
    }

    // Three codes fill icons 0 to 2. Code 3 is below 8 and shows the extra part, code 9 is not and
    // hides it.
    root->SetMarkerIcons({3, 9, 12});
    EXPECT_EQ(strip->icons[1].number, 9);
    EXPECT_TRUE(shown(strip->icons[0].object) && shown(strip->icons[2].object));
    EXPECT_FALSE(shown(strip->icons[3].object)) << "an icon without a code stays hidden";
    EXPECT_TRUE(shown(strip->icons[0].extra)) << "a code below 8 shows its extra part";
    EXPECT_FALSE(shown(strip->icons[1].extra));

    // One code entered: the range starts at the second icon.
    root->ShowMarkers(1, 10);
    EXPECT_FALSE(shown(strip->icons[0].object));
    EXPECT_TRUE(shown(strip->icons[1].firstMark) && !shown(strip->icons[1].mark));
    EXPECT_TRUE(shown(strip->icons[2].mark) && !shown(strip->icons[2].firstMark));
    EXPECT_FALSE(shown(strip->icons[3].object));
}

// The layout's caption: cleared when the root sets up, then the host's battle message in the caption part
// without its icon tag, aligned by the message's kind, and the second text in its container.
TEST_F(BattleMenuRootTest, TheCaptionShowsTheHostsMessageAlignedByItsKindAndTheSecondTextInItsContainer) {
    const game::lists::CaptionWidget* caption = root->caption();
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(caption->captionPart, nullptr);
    ASSERT_NE(caption->captionText, nullptr);
    ASSERT_NE(caption->plainLabel, nullptr);
    ASSERT_NE(caption->container, nullptr);
    EXPECT_EQ(caption->captionText.get(), caption->captionPart->label.get())
        << "the caption part's own label is the one aligned";
    EXPECT_EQ(caption->captionText->text(), "");
    EXPECT_FALSE(caption->gameObject()->activeSelf()) << "hidden until the host shows a message";

    // Removing ":tonic:" leaves the spaces on both sides of it, so the shown text has two in a
    // row. Colour tags are not icon tags and pass through unchanged. A special message is aligned
    // left, an ordinary one centred.
    const struct {
        const char* message;
        bool special;
        const char* shown;
        eng::TextAnchor alignment;
    } cases[] = {
        {"The :tonic: wolf howls.", true, "The  wolf howls.", eng::TextAnchor::MiddleLeft},
        {"<color=#FF0000>Ambush!</color>", false, "<color=#FF0000>Ambush!</color>",
         eng::TextAnchor::MiddleCenter},
    };
    for (const auto& c : cases) {
        root->SetMessageLineActive(true);
        root->ShowMessage(c.message, c.special);
        EXPECT_TRUE(caption->gameObject()->activeSelf());
        EXPECT_EQ(caption->captionText->text(), c.shown) << c.message;
        EXPECT_EQ(caption->captionText->alignment(), c.alignment) << c.message;
    }

    // The container is hidden first, so that the next two calls can be told apart: an empty text
    // leaves it hidden, a real one brings it back.
    root->SetInfoVisible(false);
    EXPECT_FALSE(caption->container->activeSelf());
    root->SetInfoText("");
    EXPECT_FALSE(caption->container->activeSelf()) << "an empty second text changes nothing";
    root->SetInfoText("Fire: 12 MP");
    EXPECT_TRUE(caption->container->activeSelf());
    EXPECT_EQ(caption->plainLabel->text(), "Fire: 12 MP");
    // The text of the last case is still there, so the second text and the caption are kept apart.
    EXPECT_EQ(caption->captionText->text(), "<color=#FF0000>Ambush!</color>") << "the caption keeps its own";
}

TEST_F(BattleMenuRootTest, ThePointerStandsOverTheUnitAsTheCamerasShowItAndFollowsItsObjectWithoutThem) {
    game::OwnedCharacter member;
    TestUnit unit(0, 0, &member);
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->set_position({80.0f, 45.0f, 0.0f});
    unit.SetView(body);
    // Reads the position anew on each call, so the same lambda serves before and after the unit
    // moves.
    const auto pointerAt = [this] { return root->pointer()->transform()->position(); };

    // No cameras: the pointer goes with the unit's object.
    root->Open(&unit, {&unit}, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(pointerAt().x, 80.0f);
    EXPECT_FLOAT_EQ(pointerAt().y, 45.0f);
    // Closed before the cameras are made, so the next Open starts afresh and places the pointer by
    // them.
    root->Close();

    // The unit stands three quarters across and up the screen.
    battle_menu_test::MakeBattleCameras();
    root->Open(&unit, {&unit}, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(pointerAt().x, 1480.0f);
    EXPECT_FLOAT_EQ(pointerAt().y, 270.0f);

    // The object moves while the menu stays open, so only the root's own Tick can bring the
    // pointer after it.
    body->transform()->set_position({-160.0f, -90.0f, 0.0f});
    Frames(1);
    root->Tick();
    Frames(1);
    EXPECT_FLOAT_EQ(pointerAt().x, 40.0f) << "each frame of the open menu places it again";
    EXPECT_FLOAT_EQ(pointerAt().y, -540.0f);
}

TEST_F(BattleMenuRootTest, TheHideKeyTogglesTheHiddenFlagUnlessForceShowIsSet) {
    Tap(KeyCode::Space);
    EXPECT_TRUE(root->paused);
    // The key is used up while hidden and not kept: the sub-panels do not appear when the second
    // Space shows the menu again.
    Tap(KeyCode::Q);
    EXPECT_FALSE(SubPanelsShown()) << "nothing else is processed while hidden";
    Tap(KeyCode::Space);
    EXPECT_FALSE(root->paused);

    // Starts from the shown state, so a press that still worked would turn `paused` true.
    root->pauseDisabled = true;
    Tap(KeyCode::Space);
    EXPECT_FALSE(root->paused);
}

TEST_F(BattleMenuRootTest, WhileWaitingOnlyTheReleaseAndTheHideKeyAct) {
    // The lock goes through both of its conditions: Q is refused while locked, Tab is refused
    // while locked and hidden, and Tab releases once Space has shown the menu again. Only then
    // does Q reach the sub-panels.
    root->locked = true;
    Tap(KeyCode::Q);
    EXPECT_FALSE(SubPanelsShown());
    // Hidden: not even the release is taken.
    Tap(KeyCode::Space);
    Tap(KeyCode::Tab);
    EXPECT_TRUE(root->locked);
    Tap(KeyCode::Space);
    Tap(KeyCode::Tab);
    EXPECT_FALSE(root->locked);
    Tap(KeyCode::Q);
    EXPECT_TRUE(SubPanelsShown());
    // One sound for the whole sequence, so the refused presses and the hide key made none.
    EXPECT_EQ(root->played, std::vector<std::int32_t>{2});
}

TEST_F(BattleMenuRootTest,
       TheSubPanelToggleIsRefusedBeforeTheHostAllowsItUnderFlag17AndWhileFastForwardIsHeld) {
    game::BattleManager& battle = game::BattleManager::Instance();
    // Fast-forward needs this battle switch. It is on from the start, so each refusal before the
    // last one has another cause.
    battle.SetFastForwardOn(true);

    root->toggleAllowed = false;
    Tap(KeyCode::Q);
    EXPECT_FALSE(SubPanelsShown()) << "before the host allows it";
    root->toggleAllowed = true;

    // Flag 17 blocks two things, the toggle and fast-forward, and both are tried before the flags
    // are cleared for the rest of the test.
    battle.BattleFlags().push_back(BattleMenuRoot::kNoExtraInputFlag);
    Tap(KeyCode::Q);
    EXPECT_FALSE(SubPanelsShown()) << "under battle flag 17";
    HoldBoth();
    EXPECT_FALSE(root->dualHold) << "no fast-forward under flag 17 either";
    battle.BattleFlags().clear();

    // One of the two keys is not fast-forward; both are, and then the toggle is refused.
    script->Hold(KeyCode::Alpha2, Next(), Next() + 1);
    Frames(1);
    root->Tick();
    EXPECT_FALSE(root->dualHold);
    Frames(3);
    // Both holds and the tap begin on the same frame, so a single Tick has to recognise
    // fast-forward and refuse the toggle because of it.
    script->Hold(KeyCode::Alpha2, Next(), Next() + 3);
    script->Hold(KeyCode::Alpha3, Next(), Next() + 3);
    script->Tap(KeyCode::Q, Next());
    Frames(1);
    root->Tick();
    EXPECT_TRUE(root->dualHold);
    EXPECT_FALSE(SubPanelsShown()) << "while fast-forward is held";
    // None of the refusals so far has played a sound.
    EXPECT_TRUE(root->played.empty());

    // Released, the toggle works; with the sub-panels shown the keys are no fast-forward.
    Frames(3);
    Tap(KeyCode::Q);
    EXPECT_TRUE(SubPanelsShown());
    EXPECT_TRUE(root->subPanelsShown);
    HoldBoth();
    EXPECT_FALSE(root->dualHold);

    battle.SetFastForwardOn(false);
    // The sub-panels would block fast-forward as well, so they are hidden first; the switch is
    // then the only reason left.
    root->SetSubPanelsVisible(false);
    HoldBoth();
    EXPECT_FALSE(root->dualHold) << "the battle's switch is off";
}

}  // namespace
