/*
 * Drives the two row kinds with a real master data entry and checks what they show and what their
 * buttons report. The slot row is given one entry after another, with its value and count parts
 * read after each. The plain row is given a click handler and an entry, then clicked while enabled
 * and while disabled, and finally its icons are set and cleared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/panels/SlotEntryRow.h"

namespace {

// The sample's master data; Ember (ability 7, taught by content 27) costs 4.
class EntryRowsTest : public MasterDataTestBase {
protected:
    // The records are looked up by id in each test, so a failed load must stop the test before its
    // body runs.
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
    // Pairs the two records with a chosen count, so that the count is the only thing that differs
    // between entries.
    std::shared_ptr<game::IdPairRecord> Ember(std::int32_t count) const {
        return std::make_shared<game::IdPairRecord>(game::IdPairRecord::FindFirstRecord(7),
                                                    game::IdPairRecord::FindSecondRecord(27), count);
    }
};

TEST_F(EntryRowsTest, ASlotRowShowsTheValueWhenNotCompactAndTheCountOnlyInProgress) {
    // The provider is built with 10 and has to be in place before entries are set. The counts
    // below lie around it: 4 is under way, 10 has reached it, 0 hasn't begun.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                             std::make_shared<party_test::LearnLimit>(10));
    eng::GameObject* root = eng::GameObject::CreateUI("Row");
    game::SlotEntryRow::Build(root);
    auto* row = root->GetComponent<game::SlotEntryRow>();
    row->ShowValueParts(false);
    struct Case {
        std::int32_t count;
        bool compact;
        bool valueShown;
        bool countShown;
    };
    // One row goes through all the cases, so each must undo what the one before it left. Count 4
    // shows the count, 10 hides it again, and the last case, which isn't compact, brings the value
    // back.
    for (const Case& c : {Case{4, true, false, true}, Case{10, true, false, false},
                          Case{0, true, false, false}, Case{12, false, true, false}}) {
        row->SetEntry(Ember(c.count), nullptr, c.compact);
        EXPECT_EQ(row->valueText->gameObject()->activeSelf(), c.valueShown) << c.count;
        EXPECT_EQ(row->countText->gameObject()->activeSelf(), c.countShown) << c.count;
        EXPECT_EQ(row->countMark->activeSelf(), c.countShown) << c.count;
        // A hidden count is also emptied, so no old number remains in the text.
        EXPECT_EQ(row->countText->text(), c.countShown ? std::to_string(c.count) : "") << c.count;
    }
    EXPECT_EQ(row->valueText->text(), "4") << "Ember's cost, shown as the default variant shows it";
}

TEST_F(EntryRowsTest, ARowsButtonCallsTheHandlerWithItsEntryAndIconsShowOnePartEach) {
    eng::GameObject* root = eng::GameObject::CreateUI("Row");
    game::EntryRow::Build(root);
    auto* row = root->GetComponent<game::EntryRow>();
    std::shared_ptr<game::IdPairRecord> clicked;
    // The handler is set before any entry, so the row has to pass on whichever entry it holds at
    // the time of the click. The 7 comes back from Value().
    row->SetClickHandler([&clicked](const auto& entry) { clicked = entry; }, 7);
    const auto ember = Ember(0);
    row->SetEntry(ember);
    row->button->Click();
    // Compares shared pointers, so the handler must receive the very same record object, not an
    // equal one.
    EXPECT_EQ(clicked, ember);
    EXPECT_EQ(row->Value(), 7);
    row->button->set_interactable(false);
    // Cleared first, since otherwise the entry from the first click would hide whether the
    // disabled button had called the handler.
    clicked = nullptr;
    EXPECT_FALSE(row->button->Click());
    EXPECT_EQ(clicked, nullptr);

    // One id lights the first icon part and leaves the second off; the empty list afterwards turns
    // the first off too.
    row->SetIcons({5});
    EXPECT_TRUE(row->icons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(row->icons[1]->gameObject()->activeSelf());
    row->SetIcons({});
    EXPECT_FALSE(row->icons[0]->gameObject()->activeSelf());
}

}  // namespace
