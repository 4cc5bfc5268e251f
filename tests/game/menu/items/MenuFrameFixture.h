/*
 * Builds a complete menu frame from code-made parts so that tests can drive it frame by frame.
 * SetUp installs the layout rules and registers a maker for each part key; Build then creates the
 * frame, runs its start-up and leaves it hidden. Pages, buttons and the frame itself are recording
 * subclasses, and pages share one journal with the closed callback, which lets a test compare the
 * order of events across them. Changes to the layout or the animator flags belong between SetUp
 * and Build, because the parts are made during start-up.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuGenericPage.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PointerEvents.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace menu_frame_test {

using game::items::MenuCommandBar;
using game::items::MenuCommandButton;
using game::items::MenuFrame;
using game::items::MenuPageLayer;
using game::items::MenuPartMaker;

using testing_support::Child;

// The frame with its sounds recorded and its touch given by the test.
class RecordingFrame : public MenuFrame {
public:
    std::vector<std::int32_t> played;
    bool touching = true;
    eng::Vector2 touchStart{};
    eng::Vector2 touchNow{};

protected:
    // Takes the place of the real playback, so a test compares the exact sequence of sound ids.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    // Both positions are written even when touching is false; the return value alone says whether
    // they count.
    bool TryGetTouch(eng::Vector2& start, eng::Vector2& current) const override {
        start = touchStart;
        current = touchNow;
        return touching;
    }
};

// Keeps its own sound list, apart from the frame's, so a button's refusal can be told from the
// frame's page change.
class RecordingButton : public MenuCommandButton {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A page that counts what the frame asks of it and can take back requests or decide itself.
class ProbePage : public MenuPageLayer {
public:
    bool handlesBack = false;
    bool decides = false;
    bool ready = true;
    int decideCount = 0;
    std::vector<Argument> notified;
    std::vector<std::int32_t> modes;
    // Points at the fixture's journal, shared by all probe pages; when null, Decide still counts
    // but writes nothing.
    std::vector<std::string>* journal = nullptr;

    bool IsHandlingBack() const override { return handlesBack; }
    bool IsReady() const override { return ready; }
    // The call is counted and journalled before the answer is given, so it leaves a trace even
    // when the page does not decide.
    bool Decide() override {
        ++decideCount;
        if (journal != nullptr)
            journal->push_back("decide");
        return decides;
    }
    // The base runs first so the layer still takes the mode; the list then keeps the whole
    // sequence, not just the latest value.
    void SetMode(std::int32_t mode) override {
        MenuPageLayer::SetMode(mode);
        modes.push_back(mode);
    }
    void Notify(const Argument& argument) override { notified.push_back(argument); }
};

// The layout is returned afresh at each call, so a test may change the field after the rules are
// installed, as long as the frame has not read it yet.
class LayoutRules : public game::VariantRules {
public:
    std::vector<game::MenuCommandRule> layout;
    bool extraPart = false;

    std::int32_t VariantId() const override { return 0; }
    std::vector<game::MenuCommandRule> GetFieldMenuLayout() const override { return layout; }
    bool HasPickerExtraPart() const override { return extraPart; }
};

// The pointer-driven menu frame built from code-made parts: every page a ProbePage, the buttons recording
// their sounds, the button animators optional (none: the appear routine's wait ends at once).
class MenuFrameFixture : public EngineTest {
protected:
    void SetUp() override {
        // The fixture keeps a share of the rules it hands to the hub, which is how tests reach the
        // layout and the extra part flag later.
        rules = std::make_shared<LayoutRules>();
        rules->layout = {{1, "Items"}, {3, "Gear"}, {2, "Party"}, {9, "Save"}, {7, "Options"}};
        game::ServiceHub::Instance().SetVariantRules(rules);
        // With cursor memory on, an open could return to a remembered page; off, tests start from
        // the default page, kind 3.
        game::ConfigManager::Instance().SetCursorMemoryOn(false);
        MenuPartMaker& maker = MenuPartMaker::Instance();
        maker.Register(MenuCommandBar::kBarKey, [](eng::GameObject* root) {
            auto* layout = root->AddComponent<game::items::MenuCommandBarLayout>();
            layout->buttonParent = Child(root, "Buttons");
            layout->bar = root;
            layout->listArea = Child(root, "List");
            layout->cursor = Child(root, "Cursor");
            // The cursor's height of 40 is the row height that the list area grows by: five
            // buttons end at 200.
            layout->cursor->GetComponent<eng::RectTransform>()->set_sizeDelta({200.0f, 40.0f});
            root->AddComponent<MenuCommandBar>()->layout = layout;
        });
        // The flags are read when a button is made, not when the maker is registered, so a test
        // sets them before calling Build.
        maker.Register(MenuCommandBar::kButtonKey, [this](eng::GameObject* root) {
            auto* button = root->AddComponent<RecordingButton>();
            button->label = Child(root, "Label")->AddComponent<eng::Text>();
            button->mark = Child(root, "Mark");
            button->pointer = root->AddComponent<game::items::PointerEvents>();
            if (animatedButtons) {
                auto* animator = root->AddComponent<eng::Animator>();
                animator->Play(MenuCommandButton::kRestState0);
                // Without this transition the animator stays in the rest state played above, so
                // the appear routine has to end by its frame bound.
                if (!stuckButtons)
                    animator->AddTransition(MenuCommandButton::kAppear, MenuCommandButton::kRestState0,
                                            "Shown");
                button->animator = animator;
            }
        });
        // One maker serves all these keys. It captures the key by value, since the loop variable
        // is gone by the time a part is made.
        for (const char* key :
             {MenuFrame::kCommonLayerKey, "MenuPage1", "MenuPage2", "MenuPage3", "MenuPage4", "MenuPage6",
              "MenuPage7", "MenuPage8", "MenuPage9", "MenuPage11", "MenuPage12"})
            maker.Register(key, [this, key](eng::GameObject* root) {
                auto* page = root->AddComponent<ProbePage>();
                page->journal = &journal;
                // Pages are noted in the order they are made. A key can occur more than once, as
                // with MenuPage3 when both picker kinds are in the layout.
                made.emplace_back(key, page);
            });
        maker.Register(MenuFrame::kGenericPageKey, [](eng::GameObject* root) {
            root->AddComponent<game::items::MenuGenericPage>()->title =
                Child(root, "Title")->AddComponent<eng::Text>();
        });
    }

    // The frame object, its parts, and the start-up run to its end.
    void Build() {
        // Start-up gets at most 60 frames. The frame is then hidden so that each test begins
        // closed, and the closed callback is added last; it journals the event before it hides the
        // frame, standing in for the owner of the menu.
        MakeFrame();
        init = frame->StartCoroutine(frame->InitializeRoutine());
        ASSERT_TRUE(host.RunUntil([this] { return init.IsFinished(); }, 60));
        frame->HideAll();
        frame->AddClosed([this] {
            journal.push_back("closed");
            frame->HideAll();
        });
    }

    // The frame object and its parts, not started.
    void MakeFrame() {
        eng::GameObject* root = eng::GameObject::CreateUI("MenuFrame");
        auto* holder = Child(root, "Parts")->AddComponent<game::items::MenuFramePartHolder>();
        // The holder has two parents of each sort, so every index is filled and the frame finds a
        // parent whichever one it picks.
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            holder->barParents[i] = Child(root, "Bar" + n);
            holder->pageParents[i] = Child(root, "Pages" + n);
            holder->sideParents[i] = Child(root, "Side" + n);
            holder->backAnchors[i] = Child(root, "BackAnchor" + n);
        }
        eng::GameObject* back = Child(root, "Back");
        holder->backButton = back->AddComponent<game::LabeledButton>();
        holder->backButton->button = back->AddComponent<eng::Button>();
        holder->backButton->label = Child(back, "Label")->AddComponent<eng::Text>();
        holder->openIndicator = Child(root, "Indicator");
        // The parts are assigned here and not in Build, because InitializeRoutine works from them
        // and must not start earlier.
        frame = root->AddComponent<RecordingFrame>();
        frame->parts = holder;
        frame->swipeArea = Child(root, "Swipe");
        frame->swipeEvents = frame->swipeArea->AddComponent<game::items::PointerEvents>();
    }

    // The count drops only on a matching key, because the second test is skipped when the first
    // fails. Page("MenuPage3", 1) passes the first MenuPage3, lowering nth from 1 to 0, and
    // returns the second; with too few matches the result is null.
    ProbePage* Page(const std::string& key, std::size_t nth = 0) const {
        for (const auto& [madeKey, page] : made)
            if (madeKey == key && nth-- == 0)
                return page.get();
        return nullptr;
    }
    MenuCommandBar& Bar() const { return *frame->commandBar(); }
    // The kind needs a button in the current layout, since the cast result is dereferenced at
    // once.
    RecordingButton& ButtonOf(std::int32_t kind) const {
        return *dynamic_cast<RecordingButton*>(Bar().ButtonOf(kind));
    }
    // Opens the frame normally and lets the bar's appear routine end.
    void OpenAndSettle(bool saveAllowed = true) {
        frame->Open(saveAllowed);
        // The bar shows one button a frame. Five commands give 8 frames here, while the appear is
        // over after six, so there is some slack.
        Frames(static_cast<int>(rules->layout.size()) + 3);
    }
    std::vector<std::int32_t> ButtonKinds() const {
        std::vector<std::int32_t> kinds;
        for (const auto& button : Bar().buttons())
            kinds.push_back(button->entry().kind);
        return kinds;
    }

    std::shared_ptr<LayoutRules> rules;
    bool animatedButtons = false;
    bool stuckButtons = false;
    RecordingFrame* frame = nullptr;
    eng::Coroutine init;
    // Holds engine references and not owning pointers; the page objects belong to the engine.
    std::vector<std::pair<std::string, eng::Ref<ProbePage>>> made;
    std::vector<std::string> journal;
};

}  // namespace menu_frame_test
