/*
 * Walks a rename from the name entry through a popup to the stored character, with the popup and
 * entry window replaced through the flow's overridable factory methods. The entry is state 1; a
 * name leads to a confirmation popup in state 2 and an empty answer to another popup in state 3.
 * Accepting in state 2 stores the name and ends the flow, while declining there or deciding in
 * state 3 goes back to the entry. Cancelling ends the flow and writes nothing. The helpers run a
 * frame after each answer, before the tests check the result.
 */
#include "game/ui/managers/RenameFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/native/store/FakeStore.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/facades/RenameFacade.h"
#include "game/ui/managers/NameEntryView.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::RenameFacade;
using game::RenameFlow;

// A stand-in name-entry window: keeps what it is shown and the callbacks, for the test to answer with.
class StubNameEntry : public eng::MonoBehaviour, public game::NameEntryView {
public:
    void Setup(const game::OwnedCharacter&, const std::string& name) override { shownNames.push_back(name); }
    void SetTitle(const std::string&) override {}
    // The callbacks are kept and not called, so the flow stays at the entry until the test answers
    // through one of them.
    void SetCallbacks(std::function<void(const std::string&)> finished,
                      std::function<void()> cancel) override {
        onFinished = std::move(finished);
        onCancel = std::move(cancel);
    }
    void Show() override { open = true; }
    void Close() override { open = false; }

    std::vector<std::string> shownNames;
    std::function<void(const std::string&)> onFinished;
    std::function<void()> onCancel;
    bool open = false;
};

// Overrides PlaySe with nothing, so deciding an option here does not depend on whatever that call
// needs.
class SilentPopup : public game::ChoicePopup {
protected:
    void PlaySe(std::int32_t) override {}
};

// The flow with the test's popups and window; `windowless` makes no window.
class TestFlow : public RenameFlow {
public:
    StubNameEntry* entry = nullptr;
    bool windowless = false;

protected:
    game::ChoicePopup* MakePopup() override {
        auto* made = eng::GameObject::CreateUI("Popup")->AddComponent<SilentPopup>();
        popup_test::FillChoicePopup(made, true);
        return made;
    }
    game::NameEntryView* MakeNameEntry() override {
        // Checked first, so ownWindow wins over windowless. In the other cases a null result
        // stands for a window that could not be made, which the flow has to survive.
        if (ownWindow)
            return RenameFlow::MakeNameEntry();
        return windowless ? nullptr : entry;
    }

public:
    // The flow's own name-entry window (NameEntryWindow) in place of the stand-in.
    bool ownWindow = false;
};

class RenameFlowTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        cursor_test::LoadCursors(host, loader);
        eng::GameObject* managers = eng::GameObject::CreateUI("UiManagers");
        managers->AddComponent<game::MessageTable>();
        flow = managers->AddComponent<TestFlow>();
        // Must be set before a rename starts: MakeNameEntry returns this pointer, and while it is
        // null the flow behaves as if it had no window.
        flow->entry = eng::GameObject::CreateUI("NameEntry")->AddComponent<StubNameEntry>();
    }
    // Looks the character up on each call and returns a reference to the stored object, so a check
    // sees what the flow has written. An absent record throws, which fails the test with a message
    // instead of dereferencing null.
    static game::OwnedCharacter& Stored(std::int32_t record) {
        for (const auto& character : game::UserDataManager::Instance().Characters())
            if (character->GetCharacterId() == record)
                return *character;
        throw std::runtime_error("no character of record " + std::to_string(record));
    }
    void Enter(const std::string& text) {
        // An entry that was never opened may hold no callback, and calling an empty std::function
        // throws. The check reports that case more clearly.
        ASSERT_TRUE(flow->entry->open);
        flow->entry->onFinished(text);
        Frames(1);
    }
    // Decides the popup's option (0 the first).
    void Choose(std::int32_t option) {
        ASSERT_NE(flow->popup(), nullptr);
        // SelectOption only picks the option; Decide confirms it, so the order matters.
        flow->popup()->SelectOption(option);
        flow->popup()->Decide();
        Frames(1);
    }
    StubNameEntry& entry() { return *flow->entry; }

    TestFlow* flow = nullptr;
};

TEST_F(RenameFlowTest, ALongNameIsShownAndStoredCutAndAcceptingWritesItAndEndsTheFlow) {
    RenameFacade& facade = RenameFacade::Instance();
    facade.StartRename(1, false);
    ASSERT_TRUE(facade.Busy());
    EXPECT_EQ(entry().shownNames, (std::vector<std::string>{Stored(1).GetName()}));

    Enter("Wilhelmina the Bold");
    EXPECT_EQ(flow->CurrentState(), 2);
    // Ten letters, the space and the "t" make 12, so the cut falls inside "the". The popup shows
    // this cut name, which is also the one stored.
    EXPECT_EQ(flow->GetName(), "Wilhelmina t") << "12 width units";
    EXPECT_EQ(flow->popup()->message->label->text(), "Wilhelmina t");
    Choose(0);
    EXPECT_EQ(Stored(1).GetName(), "Wilhelmina t");
    EXPECT_FALSE(flow->IsRunning());
    EXPECT_FALSE(facade.Busy());
}

TEST_F(RenameFlowTest, DecliningReturnsToTheEntryWithTheNameAndAnEmptyNameBringsBackTheStartingOne) {
    const std::string before = Stored(3).GetName();
    RenameFacade::Instance().StartRename(3, true);
    Enter("Bo");
    // Option 1 declines in state 2. The next entry opens with "Bo", the name just entered, and not
    // with the stored one.
    Choose(1);
    EXPECT_EQ(flow->CurrentState(), 1);
    EXPECT_EQ(entry().shownNames.back(), "Bo") << "the entered name is kept";

    Enter("");
    EXPECT_EQ(flow->CurrentState(), 3);
    EXPECT_EQ(flow->GetName(), before) << "the starting name, with the keep flag";
    // In state 3 option 0 leads back to the entry, whereas in state 2 the same option stores the
    // name.
    Choose(0);
    EXPECT_EQ(flow->CurrentState(), 1);
    EXPECT_EQ(entry().shownNames.back(), before);
    EXPECT_EQ(Stored(3).GetName(), before) << "nothing written yet";
    // The flow is waiting at the entry again, so the facade must go on reporting the rename as
    // running.
    EXPECT_TRUE(RenameFacade::Instance().Busy());
}

TEST_F(RenameFlowTest, CancellingEndsTheFlowOnceWithTheOldName) {
    const std::string before = Stored(1).GetName();
    int finished = 0;
    // Started directly and not through the facade, so that the test can pass its own callback and
    // count how often the flow reports its end.
    flow->Start(
        game::UserDataManager::Instance().GetCharacters(true)[0], [&] { ++finished; }, false);
    entry().onCancel();
    // Two frames, so that an end reported a second time on a later frame would raise the count to
    // 2.
    Frames(2);
    EXPECT_FALSE(flow->IsRunning());
    EXPECT_FALSE(entry().open);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Stored(1).GetName(), before);
}

TEST_F(RenameFlowTest, AnUnknownCharacterOrAMissingWindowLeavesNothingWaiting) {
    RenameFacade& facade = RenameFacade::Instance();
    facade.StartRename(99, false);
    EXPECT_FALSE(facade.Busy());
    EXPECT_FALSE(flow->IsRunning());

    flow->windowless = true;
    facade.StartRename(1, false);
    // This holds without running a frame: with no window the flow ends inside the start itself.
    EXPECT_FALSE(facade.Busy()) << "no window: ended as a cancel";
    EXPECT_EQ(console().Count(eng::LogType::Error, "name-entry window"), 1u);
}

TEST_F(RenameFlowTest, ItsOwnWindowAsksTheTextInputForTheNameAndTheAnswerGoesOnToTheConfirmation) {
    eng::FakeStore::Current().SetAvailable(true);
    eng::GameObject::Create("Platform")->AddComponent<game::PlatformService>()->Boot();
    // The flow's own window needs this component to ask for a name. Without it the rename ends as
    // a cancel, as the last test shows.
    flow->gameObject()->AddComponent<game::TextInputService>();
    flow->ownWindow = true;
    const std::string before = Stored(2).GetName();

    // Set before the start, so the answer is ready whenever the window asks for it.
    eng::FakeStore::Current().SetKeyboardAnswer(true, before + "light");
    RenameFacade::Instance().StartRename(2, true);
    auto* window = dynamic_cast<game::NameEntryWindow*>(flow->nameEntry());
    ASSERT_NE(window, nullptr) << "the flow makes its window on its own object";
    EXPECT_EQ(window->gameObject(), flow->gameObject());
    EXPECT_EQ(window->GetName(), before);
    EXPECT_TRUE(window->IsShown());
    Frames(2);
    EXPECT_EQ(flow->CurrentState(), 2);
    EXPECT_EQ(flow->GetName(), before + "light");
    EXPECT_FALSE(window->IsShown()) << "the finished entry closes its window";
    Choose(0);
    EXPECT_EQ(Stored(2).GetName(), before + "light");
    EXPECT_FALSE(RenameFacade::Instance().Busy());

    // A second rename uses the same window; a cancelled input ends the flow with the name kept.
    eng::FakeStore::Current().SetKeyboardAnswer(false, "");
    RenameFacade::Instance().StartRename(2, true);
    // The same pointer shows that the flow keeps its window between renames and does not add
    // another component to its object.
    EXPECT_EQ(flow->nameEntry(), window);
    Frames(2);
    EXPECT_FALSE(flow->IsRunning());
    EXPECT_FALSE(RenameFacade::Instance().Busy());
    // The name to keep is the one stored by the first rename, not the sample's original.
    EXPECT_EQ(Stored(2).GetName(), before + "light");
}

TEST_F(RenameFlowTest, ItsOwnWindowWithoutATextInputEndsTheRenameOnTheNextFrame) {
    flow->ownWindow = true;
    const std::string before = Stored(1).GetName();
    RenameFacade::Instance().StartRename(1, true);
    EXPECT_TRUE(RenameFacade::Instance().Busy())
        << "the cancel comes on the next frame, not inside the start";
    // The error is logged during the start, one frame before the cancel takes effect.
    EXPECT_EQ(console().Count(eng::LogType::Error, "no text input can be opened"), 1u);
    Frames(1);
    EXPECT_FALSE(RenameFacade::Instance().Busy());
    EXPECT_FALSE(flow->IsRunning());
    EXPECT_EQ(Stored(1).GetName(), before);
}

}  // namespace
