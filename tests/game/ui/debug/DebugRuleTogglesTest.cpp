/*
 * Checks two debug widgets: a page of four rule toggles and a two-button question dialog. For the
 * toggles, a recording rule provider is registered for variant 6, the registry is initialised, and
 * each flip is then expected to arrive as one recorded call. The record is a static list, which
 * the page fixture clears before each test. The dialog tests click its buttons directly and follow
 * the shown object until it is destroyed a frame later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/system/config/VariantImplRegistry.h"
#include "game/ui/debug/RuleTogglePage.h"
#include "game/ui/debug/TwoButtonDialog.h"
#include "support/EngineTest.h"

namespace {

// The id has to equal RecordingRules::GetVariantId, since the rules are looked up for the
// installed variant.
class SixBuild final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

// Every switch the toggles set, in order.
struct SwitchCall {
    // Holds the record class a switch belongs to, compared with typeid of the expected class.
    std::type_index record;
    std::string kind;
    std::int32_t value;
};
// Only the type RecordingRules is handed to the registration, so a test holds no instance to ask.
// The provider therefore writes to this function-local static, which outlives a single test and
// must be cleared.
std::vector<SwitchCall>& ToggleCalls() {
    static std::vector<SwitchCall> calls;
    return calls;
}

class RecordingRules final : public game::SharedRuleProvider {
public:
    std::int32_t GetVariantId() const override { return 6; }
    // The flag is stored as 1 or 0 so that flags and values fit the same field; kind tells them
    // apart.
    void SetDebugFlagOf(std::type_index record, bool on) override {
        ToggleCalls().push_back({record, "flag", on ? 1 : 0});
    }
    void SetDebugValueOf(std::type_index record, std::int32_t value) override {
        ToggleCalls().push_back({record, "value", value});
    }
};

class RuleTogglePageTest : public EngineTest {
protected:
    // The slots are bound by reference, so the assignments fill the page's own toggles, and this
    // must be done before Initialize. No rules are registered here, because one test needs them to
    // be missing.
    RuleTogglePageTest() {
        ToggleCalls().clear();
        game::BuildVariantHolder::Instance().Install(std::make_unique<SixBuild>());
        eng::GameObject* object = eng::GameObject::CreateUI("Rules");
        page = object->AddComponent<game::RuleTogglePage>();
        for (auto& slot : page->toggles) {
            eng::GameObject* toggleObject = eng::GameObject::CreateUI("Toggle");
            toggleObject->transform()->SetParent(object->transform(), false);
            slot = toggleObject->AddComponent<game::DebugToggle>();
            slot->toggle = toggleObject->AddComponent<eng::Toggle>();
        }
        page->Initialize();
        Frames(1);
    }
    game::RuleTogglePage* page = nullptr;
};

TEST_F(RuleTogglePageTest, EachToggleSetsItsOwnRecordTypesSwitchAtTheCurrentRules) {
    // The provider type is registered before Init, so the registry can find it for variant 6.
    game::VariantTypes<game::SharedRuleProvider>::Register<RecordingRules>();
    game::SharedRuleRegistry::Instance().Init();
    ASSERT_EQ(page->controls.size(), 4u) << "the toggles are the page's controls";
    for (const auto& toggle : page->toggles)
        toggle->Flip();
    // Toggles 2 and 3 are flipped a second time to see both of their values: the first flip sends
    // 0, the second 1000. With the four flips of the loop that makes six calls.
    page->toggles[2]->Flip();
    page->toggles[3]->Flip();
    const std::vector<std::tuple<std::type_index, std::string, std::int32_t>> expected = {
        {typeid(game::CommandRecord), "flag", 1},     {typeid(game::ConditionRecord), "flag", 1},
        {typeid(game::AbilityRecord), "value", 0},    {typeid(game::ItemRecord), "value", 0},
        {typeid(game::AbilityRecord), "value", 1000}, {typeid(game::ItemRecord), "value", 1000}};
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(ToggleCalls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ToggleCalls()[i].record, std::get<0>(expected[i])) << "call " << i;
        EXPECT_EQ(ToggleCalls()[i].kind, std::get<1>(expected[i])) << "call " << i;
        EXPECT_EQ(ToggleCalls()[i].value, std::get<2>(expected[i])) << "call " << i;
    }
}

TEST_F(RuleTogglePageTest, WithoutRulesForTheVariantAToggleFailsNamingTheRegistry) {
    game::SharedRuleRegistry::Instance().Init();
    // A try block is used instead of a throw assertion because the message is examined too. FAIL
    // returns from the test, so a flip that does not throw cannot pass unnoticed.
    try {
        page->toggles[0]->Flip();
        FAIL() << "a toggle without rules";
    } catch (const game::MissingVariantImplException& error) {
        EXPECT_NE(std::string(error.what()).find("SharedRuleRegistry"), std::string::npos) << error.what();
    }
    // The exception must come before any switch is set.
    EXPECT_TRUE(ToggleCalls().empty());
}

class TwoButtonDialogTest : public EngineTest {
protected:
    TwoButtonDialogTest() {
        dialog = eng::GameObject::CreateUI("Dialog")->AddComponent<game::TwoButtonDialog>();
    }
    game::TwoButtonDialog* dialog = nullptr;
};

TEST_F(TwoButtonDialogTest, EachButtonRunsItsOwnActionThenTheShownObjectIsGone) {
    std::vector<std::string> ran;
    // Both rounds use the same dialog, so the second one also proves that it can be shown again
    // after closing.
    for (const bool first : {true, false}) {
        ran.clear();
        dialog->Show(
            "Sure?", [&] { ran.push_back("first"); }, [&] { ran.push_back("second"); });
        ASSERT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->message()->text(), "Sure?");
        // The shown object is reached through the button's parent and must be fetched before the
        // click, since firstButton() is null afterwards.
        eng::GameObject* shown = dialog->firstButton()->transform()->parent()->gameObject();
        eng::Ref<eng::GameObject> shownRef = shown;
        (first ? dialog->firstButton() : dialog->secondButton())->onClick.Invoke();
        EXPECT_EQ(ran, std::vector<std::string>{first ? "first" : "second"});
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->firstButton(), nullptr);
        Frames(1);
        EXPECT_FALSE(shownRef) << "the shown object is destroyed";
    }
}

TEST_F(TwoButtonDialogTest, AMissingActionOnlyClosesAndASecondQuestionReplacesTheFirst) {
    // The callbacks add 1 and 10, so the total would reveal which one ran; 0 means neither did.
    int ran = 0;
    dialog->Show("One", [&] { ++ran; }, {});
    eng::Ref<eng::GameObject> firstShown = dialog->firstButton()->transform()->parent()->gameObject();
    dialog->Show("Two", {}, [&] { ran += 10; });
    // No frame has passed since the replacement, so the first question's object is inactive but
    // still there to be read.
    EXPECT_FALSE(firstShown->activeSelf()) << "the first question ended";
    EXPECT_EQ(dialog->message()->text(), "Two");
    dialog->firstButton()->onClick.Invoke();
    EXPECT_EQ(ran, 0) << "no action given for the first button";
    EXPECT_FALSE(dialog->IsShown());
    // The click has already closed the dialog, so this is a Close with nothing shown. After one
    // frame no child of either question may remain.
    dialog->Close();
    Frames(1);
    EXPECT_FALSE(firstShown);
    EXPECT_EQ(dialog->transform()->childCount(), 0);
}

}  // namespace
