/*
 * Fills a save-slot row from records and checks what its view shows: texts, thumbnail, badges,
 * colours and which parts are visible. Tests that need a filled slot start from Saved, a valid
 * record with one party member, and change the fields they are about. One row is reused for
 * several records within a test, so the checks also catch anything left over from the record
 * before. The last tests cover the dialog that embeds a row and the view's own show and hide
 * calls.
 */
#include "game/menu/items/SaveSlotRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/LevelDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveRowFixture.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/TextureUtil.h"

namespace {

using game::MessageKeys;
using game::SaveSlotRecord;
using game::TextureUtil;
using game::UiColorTable;

class SavePageRowTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        row = save_row_test::BuildRow(eng::GameObject::CreateUI("Row"));
        view = row->view.get();
        // Collects the slot id the row hands back on a click, which tells which record the row is
        // holding.
        row->Setup([this](const SaveSlotRecord& record) { clicked.push_back(record.slotId); });
    }
    static SaveSlotRecord Saved(std::int32_t slot) {
        SaveSlotRecord record = SaveSlotRecord::Empty(slot);
        record.isValid = true;
        record.timeStamp = "2024-03-05T14:07:09";
        // 99 hours and 59 minutes in seconds: 99 * 3600 + 59 * 60 = 359940.
        record.playTime = 359940.0;
        auto member = std::make_shared<game::OwnedCharacter>();
        member->SetName("Ada");
        record.party = {member};
        return record;
    }
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }

    game::SaveSlotRow* row = nullptr;
    game::SaveSlotRowView* view = nullptr;
    std::vector<std::int32_t> clicked;
};

TEST_F(SavePageRowTest, ARecordShowsPlayTimeLeaderPartyDateAndItsThumbnailAtTheRowsSize) {
    SaveSlotRecord record = Saved(3);
    record.thumbnail = TextureUtil::ToBase64Png(eng::Texture2D::Create(320, 180));
    row->FillFromRecord(record);
    EXPECT_EQ(view->hoursText->text(), "99");
    EXPECT_EQ(view->minutesText->text(), "59");
    EXPECT_EQ(view->leaderNameText->text(), "Ada");
    EXPECT_EQ(view->firstDateText->text(), "2024/03/05");
    EXPECT_EQ(view->secondDateText->text(), "14:07");
    EXPECT_TRUE(Shown(view->conditionDisplays[0].get()));
    EXPECT_FALSE(Shown(view->conditionDisplays[1].get())) << "the party ends before the second display";
    ASSERT_TRUE(Shown(view->thumbnail.get()));
    const auto* rect = dynamic_cast<const eng::RectTransform*>(view->thumbnail->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 634.0f);
    // The picture is fitted to the width and keeps its shape: 634 * 180 / 320 = 356.625.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 356.625f);
    EXPECT_FLOAT_EQ(rect->pivot().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->pivot().y, 0.5f);

    // The blank-thumbnail flag hides the stored picture; a slot without one keeps nothing of the last.
    record.SetSaveFlag(true);
    row->FillFromRecord(record);
    EXPECT_FALSE(Shown(view->thumbnail.get()));
    SaveSlotRecord bare = Saved(4);
    row->FillFromRecord(bare);
    EXPECT_FALSE(Shown(view->thumbnail.get()));
    EXPECT_EQ(view->thumbnailTexture(), nullptr);

    view->button->Click();
    // One entry although the row was filled three times: filling adds no click handler, and the
    // click reports the last record, slot 4.
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{4}));
}

// The hub's level-display rule as a function object.
class LevelRule final : public game::LevelDisplayRuleProvider {
public:
    // Must be set before the rule is asked, since calling an empty std::function throws.
    std::function<bool(std::int32_t)> shows;
    std::int32_t VariantId() const override { return 0; }
    bool ShowsLevel(std::int32_t id) const override { return shows(id); }
};

TEST_F(SavePageRowTest, ASavedLeadersLevelShowsAsTheLevelDisplayRuleSays) {
    SaveSlotRecord record = Saved(3);
    // The rules below decide by this id, so the leader has to be 7 for one to refuse and the other
    // to accept it.
    record.party.front()->SaveBlock().CharacterId = 7;
    struct Case {
        const char* rule;
        std::function<bool(std::int32_t)> showsLevel;
        bool shown;
    };
    const Case cases[] = {
        {"none", nullptr, true},
        {"refuses 7", [](std::int32_t id) { return id != 7; }, false},
        {"accepts 7", [](std::int32_t id) { return id == 7; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        std::shared_ptr<LevelRule> rule;
        // With no function the rule stays null and a null provider is installed; the level is then
        // expected to show.
        if (c.showsLevel) {
            rule = std::make_shared<LevelRule>();
            rule->shows = c.showsLevel;
        }
        game::ServiceHub::Instance().GetSideHook<game::LevelDisplayRule>().SetProvider(rule);
        row->FillFromRecord(record);
        EXPECT_EQ(Shown(view->levelText.get()), c.shown);
        EXPECT_EQ(Shown(view->levelLabel.get()), c.shown);
        EXPECT_FALSE(view->levelText->text().empty()) << "the level is written either way";
    }
}

TEST_F(SavePageRowTest, AThumbnailThatDoesNotReadIsHiddenWithOneWarningAndTheRowShowsTheRest) {
    // Real PNG bytes to damage. The first 40 keep the 8-byte signature and the 25-byte header
    // chunk but cut off the picture data, so the size can be read and the pixels cannot.
    const std::vector<std::uint8_t> good =
        game::Base64::Decode(TextureUtil::ToBase64Png(eng::Texture2D::Create(320, 180)));
    std::vector<std::uint8_t> tooWide = good;
    // Bytes 16 to 19 hold the width, highest byte first: 320 is 0x0140, and changing the 01 to 02
    // gives 0x0240 = 576. The header's checksum and the pixel data no longer match it.
    tooWide[18] = 0x02;  // the header claims 576 pixels wide
    const std::string cases[] = {
        "not a picture at all",
        game::Base64::Encode(std::vector<std::uint8_t>(good.begin(), good.begin() + 40)),
        game::Base64::Encode(tooWide),
    };
    for (const std::string& text : cases) {
        SaveSlotRecord record = Saved(4);
        record.thumbnail = text;
        // Taken afresh for each case, so warnings from earlier cases do not count and the
        // difference must be exactly one.
        const std::size_t warnings = console().Count(eng::LogType::Warning);
        row->FillFromRecord(record);
        EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
        EXPECT_FALSE(Shown(view->thumbnail.get()));
        EXPECT_EQ(view->thumbnailTexture(), nullptr);
        EXPECT_EQ(view->leaderNameText->text(), "Ada");
        EXPECT_EQ(view->firstDateText->text(), "2024/03/05");
    }
}

TEST_F(SavePageRowTest, LocationTemplatesAndDatesThatDoNotRead) {
    // The template depends on which keys are present: 392 for both, 394 for keyB alone, 393 for
    // keyA alone.
    struct Case {
        std::string keyA;
        std::string keyB;
        std::int32_t place;
    };
    const Case cases[] = {
        {"item.herb_tonic", "item.herb_tonic.detail", 392},
        {"", "item.herb_tonic", 394},
        {"item.herb_tonic", "", 393},
    };
    game::MessageTable& messages = *game::MessageTable::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        SaveSlotRecord record = Saved(5);
        record.locationKeyA = c.keyA;
        record.locationKeyB = c.keyB;
        // Both variables are set in each case, to an empty text for an absent key, so no name from
        // the case before ends up in the expected text.
        messages.SetVariable("area", c.keyA.empty() ? "" : messages.Get(c.keyA));
        messages.SetVariable("place", c.keyB.empty() ? "" : messages.Get(c.keyB));
        const std::string expected = messages.GetText(MessageKeys::At(c.place));
        row->FillFromRecord(record);
        EXPECT_EQ(view->locationText->text(), expected);
    }

    // One text has no date form, the other has the form but month 13, day 45 and hour 99. The row
    // still shows the date of the last record, so empty texts mean SetDateText cleared it.
    for (const char* text : {"yesterday at noon", "2024-13-45T99:00:00"}) {
        SCOPED_TRACE(text);
        row->SetDateText(text);
        EXPECT_EQ(view->firstDateText->text(), "");
        EXPECT_EQ(view->secondDateText->text(), "");
    }
}

TEST_F(SavePageRowTest, NoDataDamagedTextsBadgesAndTheSpecialSlotColour) {
    row->SetNoData(true);
    EXPECT_TRUE(view->messagePanel->activeSelf());
    EXPECT_EQ(view->messageText->text(), Text(MessageKeys::SlotEmpty));
    EXPECT_FALSE(Shown(view->firstDateText.get()));
    row->ShowDamagedSlot22(true);
    EXPECT_EQ(view->messageText->text(), Text(MessageKeys::SlotDamagedSpecial));
    // The argument controls the panel, not the text: with false the damaged message is still
    // written, while the panel is hidden and the date comes back.
    row->ShowDamaged(false);
    EXPECT_EQ(view->messageText->text(), Text(MessageKeys::SlotDamaged));
    EXPECT_FALSE(view->messagePanel->activeSelf());
    EXPECT_TRUE(Shown(view->firstDateText.get()));

    // Slots 21 and 22 keep the caption colour, 21 even when greyed; for slot 7 the flag decides
    // between dimmed and normal. Both special slots show the badge container, but only 22 its
    // badge.
    struct Case {
        std::int32_t slot;
        bool greyed;
        bool container;
        bool badge22;
        std::int32_t colour;
    };
    const Case cases[] = {
        {21, true, true, false, UiColorTable::kCaption},
        {22, false, true, true, UiColorTable::kCaption},
        {7, true, false, false, UiColorTable::kDimmed},
        {7, false, false, false, UiColorTable::kNormalText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const SaveSlotRecord record = SaveSlotRecord::Empty(c.slot);
        // ApplyTextColor gets no slot, so the record has to be filled in first for the special
        // colour to be chosen.
        row->FillFromRecord(record);
        row->SetSlotBadges(record);
        row->ApplyTextColor(c.greyed);
        EXPECT_EQ(view->badgeContainer->activeSelf(), c.container);
        EXPECT_EQ(view->badge22->activeSelf(), c.badge22);
        EXPECT_EQ(view->captionText->color(), UiColorTable::GetColor(c.colour));
    }
}

TEST_F(SavePageRowTest, ThePopupCaptionsSpecialAndNumberedSlotsAndRewiresItsButtons) {
    eng::GameObject* root = eng::GameObject::CreateUI("Popup");
    auto* popup = root->AddComponent<game::SaveSlotDialog>();
    popup->row = save_row_test::BuildRow(popup_test::Child(root, "Row"));
    popup->firstButton = popup_test::MakeButton(root, "First");
    popup->SetupRow();
    for (const std::int32_t slot : {21, 22}) {
        popup->SetSlotCaption(slot);
        EXPECT_EQ(popup->row->caption(),
                  Text(slot == 21 ? MessageKeys::SlotSpecialA : MessageKeys::SlotSpecialB));
        EXPECT_FALSE(popup->row->view->numberObject->activeSelf());
        EXPECT_EQ(popup->row->view->captionText->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    }
    // A numbered slot after 22 has to bring back the number and the normal colour that the special
    // captions took away.
    popup->SetSlotCaption(7);
    EXPECT_EQ(popup->row->GetTitle(), Text(MessageKeys::SlotCaption) + "7");
    EXPECT_TRUE(popup->row->view->numberObject->activeSelf());
    EXPECT_EQ(popup->row->view->captionText->color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    int first = 0;
    int second = 0;
    // Setting the button again replaces the action; if the actions added up, first would be 1 as
    // well.
    popup->SetFirstButton("a", [&] { ++first; });
    popup->SetFirstButton("b", [&] { ++second; });
    popup->firstButton->button->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "one click runs the latest action once";
    // A null action is allowed: the label still changes and a click must not throw.
    popup->SetFirstButton("c", nullptr);
    EXPECT_NO_THROW(popup->firstButton->button->Click());
    EXPECT_EQ(popup->firstButton->label->text(), "c");
}

TEST_F(SavePageRowTest, TheViewShowsAndHidesLocationExtraTextAndAnImageBySprite) {
    view->ShowDefault();
    view->ShowLocation(false);
    view->ShowExtraText(false);
    EXPECT_FALSE(Shown(view->locationText.get()));
    EXPECT_FALSE(Shown(view->extraText.get()));
    EXPECT_TRUE(Shown(view->leaderNameText.get())) << "only the parts named";
    view->ShowLocation(true);
    view->ShowExtraText(true);
    EXPECT_TRUE(Shown(view->locationText.get()));
    EXPECT_TRUE(Shown(view->extraText.get()));

    eng::Image* image = view->thumbnail.get();
    eng::Sprite* sprite = eng::Sprite::Create("Picture");
    game::SaveSlotRowView::SetImageFromSprite(image, sprite);
    EXPECT_TRUE(Shown(image));
    EXPECT_EQ(image->sprite(), sprite);
    // Null is accepted on either side: a null sprite hides the image, and a null image must not
    // make the call throw.
    game::SaveSlotRowView::SetImageFromSprite(image, nullptr);
    EXPECT_FALSE(Shown(image)) << "a missing sprite hides the image";
    EXPECT_NO_THROW(game::SaveSlotRowView::SetImageFromSprite(nullptr, sprite));
}

}  // namespace
