/*
 * Feeds save records to a single slot row and reads the result back from the view's labels,
 * markers, thumbnail and colours. The fixture builds the row anew for each test, and Saved
 * supplies a valid record that a test then alters for its own case. Most tests go through
 * SetRecord, while a few call one setter directly to reach a state that a record alone would not
 * show. The leader test also installs a run and a rule in process-wide services and puts null back
 * when it is done.
 */
#include "game/menu/owned/SaveSlotRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/LevelDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/owned/SaveSlotRowFixture.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/TextureUtil.h"

namespace {

using game::MessageKeys;
using game::SaveSlotRecord;
using game::TextureUtil;
using game::UiColorTable;

class SaveSlotRowTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        row = slot_row_test::BuildRow(eng::GameObject::CreateUI("Row"));
        view = row->view.get();
    }
    // Starts from the empty record of the slot, so fields not set here keep their empty values.
    // The play time is in seconds: 3725 is 1 hour, 2 minutes and 5 seconds, which the row shows as
    // "1" and "02" with the seconds dropped. The one member makes Ada the leader.
    static SaveSlotRecord Saved(std::int32_t slot) {
        SaveSlotRecord record = SaveSlotRecord::Empty(slot);
        record.isValid = true;
        record.timeStamp = "2024-03-05T14:07:09";
        record.playTime = 3725.0;
        auto member = std::make_shared<game::OwnedCharacter>();
        member->SetName("Ada");
        record.party = {member};
        return record;
    }
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }
    static eng::Color Colour(const eng::Text* label) { return label->color(); }

    game::owned::SaveSlotRow* row = nullptr;
    game::owned::SaveSlotRowView* view = nullptr;
};

TEST_F(SaveSlotRowTest, ASavedSlotShowsItsPlayTimeDateLeaderAndThumbnailAtTheRowsSize) {
    SaveSlotRecord record = Saved(3);
    record.thumbnail = TextureUtil::ToBase64Png(eng::Texture2D::Create(320, 180));
    row->SetRecord(record);
    EXPECT_EQ(view->hoursLabel->text(), "1");
    EXPECT_EQ(view->minutesLabel->text(), "02");
    EXPECT_EQ(view->dateLabel->text(), "2024/03/05");
    EXPECT_EQ(view->timeLabel->text(), "14:07");
    EXPECT_EQ(view->leaderNameLabel->text(), "Ada");
    EXPECT_TRUE(Shown(view->memberDisplays[0].get()));
    EXPECT_FALSE(Shown(view->memberDisplays[1].get()));
    ASSERT_TRUE(Shown(view->thumbnail.get()));
    const auto* rect = view->thumbnail->gameObject()->GetComponent<eng::RectTransform>();
    // The width is fixed and the height follows the picture's own ratio: 634 * 180 / 320 =
    // 356.625.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 634.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 356.625f);
    EXPECT_FLOAT_EQ(rect->pivot().x, 1.0f);

    // A new thumbnail replaces the pair the row held.
    const eng::Ref<eng::Texture2D> first = view->thumbnailTexture();
    row->SetThumbnail(TextureUtil::ToBase64Png(eng::Texture2D::Create(160, 90)));
    // The Ref does not keep the old texture alive. Once a frame has run it reads null, which shows
    // that the row destroyed the texture it held when the new one came in.
    host.RunFrames(1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(view->thumbnailTexture(), nullptr);

    // Only the flag differs from the first SetRecord call, so the hidden thumbnail comes from the
    // flag.
    record.SetSaveFlag(true);
    row->SetRecord(record);
    EXPECT_FALSE(Shown(view->thumbnail.get())) << "a save made with a blank thumbnail shows none";
}

// The hub's character rule for the leader's value, as a function object.
class ValueRule final : public game::LevelDisplayRuleProvider {
public:
    // The one id whose value is hidden; every other id shows it. The test changes this field after
    // the rule is installed, so the row has to ask the rule again on each SetRecord.
    std::int32_t refused = 0;
    std::int32_t VariantId() const override { return 0; }
    bool ShowsLevel(std::int32_t id) const override { return id != refused; }
};

TEST_F(SaveSlotRowTest,
       TheLeaderIsTheFirstMemberAlongTheRunsSlotOrderAndItsValueShowsAsTheCharacterRuleSays) {
    SaveSlotRecord record = Saved(3);
    auto second = std::make_shared<game::OwnedCharacter>();
    second->SetName("Bram");
    second->SaveBlock().CharacterId = 7;
    record.party = {record.party.front(), nullptr, second};
    auto run = std::make_shared<game::RunContext>();
    // Positions are visited as 1, 2, 0. Ada sits at position 0 and comes last, so taking the first
    // filled place of the party array would wrongly give her as leader.
    run->partySlotOrder = {1, 2, 0};
    game::SharedContext::Instance().SetCurrent(run);
    auto rule = std::make_shared<ValueRule>();
    rule->refused = 7;
    game::ServiceHub::Instance().GetSideHook<game::LevelDisplayRule>().SetProvider(rule);

    row->SetRecord(record);
    EXPECT_EQ(view->leaderNameLabel->text(), "Bram") << "position 1 is empty: position 2 leads";
    // Bram's character id is 7, the id the rule refuses, so the value and its caption are both
    // hidden.
    EXPECT_FALSE(Shown(view->valueLabel.get()));
    EXPECT_FALSE(Shown(view->valueCaptionLabel.get()));
    // The markers go by party position and not by the run's order: 0 and 2 are filled and 1 is
    // null. In run order the hidden marker would be the first one.
    EXPECT_TRUE(Shown(view->memberDisplays[0].get()));
    EXPECT_FALSE(Shown(view->memberDisplays[1].get()));
    EXPECT_TRUE(Shown(view->memberDisplays[2].get()));

    rule->refused = 0;
    row->SetRecord(record);
    EXPECT_TRUE(Shown(view->valueLabel.get()));
    EXPECT_TRUE(Shown(view->valueCaptionLabel.get()));

    // A record without members leaves the leader and markers as they were.
    SaveSlotRecord bare = Saved(4);
    // Saved puts Ada in the party, so it has to be emptied to get a valid record with no members.
    bare.party.clear();
    row->SetRecord(bare);
    EXPECT_EQ(view->leaderNameLabel->text(), "Bram");
    EXPECT_TRUE(Shown(view->memberDisplays[2].get()));
    // The hook and the current run are reached through singletons and would outlast this test, so
    // both are set back to null.
    game::ServiceHub::Instance().GetSideHook<game::LevelDisplayRule>().SetProvider(nullptr);
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(SaveSlotRowTest, AThumbnailThatDoesNotReadIsHiddenWithOneWarningAndTheRowShowsTheRest) {
    // The bytes of a real PNG, from which the broken cases below are cut or altered.
    const std::vector<std::uint8_t> good =
        game::Base64::Decode(TextureUtil::ToBase64Png(eng::Texture2D::Create(320, 180)));
    std::vector<std::uint8_t> tooWide = good;
    // A PNG keeps its width as a big-endian number in bytes 16 to 19. 320 is 0x0140, so a 0x02 in
    // byte 18 makes it 0x0240, which is 576, while the picture data still belongs to 320 pixels.
    tooWide[18] = 0x02;  // the header claims 576 pixels wide
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases break at different depths. The first is plain words, the second keeps the 8-byte
    // signature and the 25-byte header chunk but loses most of what follows, and the third has all
    // its bytes with a false width.
    const Case cases[] = {
        {"damaged", "not a picture at all"},
        {"truncated", game::Base64::Encode(std::vector<std::uint8_t>(good.begin(), good.begin() + 40))},
        {"larger than a thumbnail", game::Base64::Encode(tooWide)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSlotRecord record = Saved(4);
        record.thumbnail = c.text;
        const std::string stored = record.ToJson();
        // The count is taken afresh for each case, because the earlier cases have already added
        // their own warnings.
        const std::size_t warnings = console().Count(eng::LogType::Warning);
        row->SetRecord(record);
        EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
        EXPECT_FALSE(Shown(view->thumbnail.get()));
        EXPECT_EQ(view->thumbnailTexture(), nullptr);
        EXPECT_EQ(view->leaderNameLabel->text(), "Ada");
        EXPECT_EQ(view->dateLabel->text(), "2024/03/05");
        EXPECT_EQ(record.ToJson(), stored) << "the record is left as it was";
    }
}

TEST_F(SaveSlotRowTest, DatesReadInEitherSaveFormAndAnUnreadableTextLeavesTheLabelsEmpty) {
    struct Case {
        std::string text;
        std::string date;
        std::string time;
    };
    // The second form is month first with a 12-hour clock, so 2:07 PM becomes 14:07. The last case
    // has the right shape but a month, day and hour out of range, so checking the pattern alone
    // would let it through. Because the row is reused, the empty results also show that the text
    // of the case before is cleared.
    const Case cases[] = {
        {"2024-03-05T14:07:09", "2024/03/05", "14:07"},
        {"3/5/2024 2:07:09 PM", "2024/03/05", "14:07"},
        {"yesterday at noon", "", ""},
        {"2024-13-45T99:00:00", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        row->SetDate(c.text);
        EXPECT_EQ(view->dateLabel->text(), c.date);
        EXPECT_EQ(view->timeLabel->text(), c.time);
    }
    row->SetDate("");
    // This is a second reading of the clock, after the row's own. Only the date half is compared,
    // since the time half would need both readings to fall in the same minute.
    const auto now = game::owned::SaveSlotRow::FormatDate(eng::DateTime::Now());
    EXPECT_EQ(view->dateLabel->text(), now.first) << "the empty text is the moment of saving: now";

    // Without a colon the whole text goes to the hours, and the minutes label is emptied.
    row->SetPlayTime("12");
    EXPECT_EQ(view->hoursLabel->text(), "12");
    EXPECT_EQ(view->minutesLabel->text(), "") << "no colon: no minutes";
}

TEST_F(SaveSlotRowTest, TheLocationTemplateFollowsWhichKeysAreSet) {
    struct Case {
        std::string keyA;
        std::string keyB;
        std::int32_t place;
    };
    // The first key decides: the second one counts only beside it, and a second key alone gives
    // the same template as no key at all.
    const Case cases[] = {
        {"item.herb_tonic", "item.herb_tonic.detail", MessageKeys::SlotLocationBoth},
        {"item.herb_tonic", "", MessageKeys::SlotLocationArea},
        {"", "item.herb_tonic", MessageKeys::SlotLocationNone},
        {"", "", MessageKeys::SlotLocationNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyA + "|" + c.keyB);
        SaveSlotRecord record = Saved(5);
        record.locationKeyA = c.keyA;
        record.locationKeyB = c.keyB;
        game::MessageTable& messages = *game::MessageTable::Instance();
        // The message table is shared, so the expected text is worked out with its variables and
        // templates before SetRecord runs. The comparison then holds whatever the wording of the
        // template is.
        messages.SetVariable("area", c.keyA.empty() ? "" : messages.Get(c.keyA));
        messages.SetVariable("place", c.keyB.empty() ? "" : messages.Get(c.keyB));
        const std::string expected = messages.GetText(MessageKeys::At(c.place));
        row->SetRecord(record);
        EXPECT_EQ(view->locationLabel->text(), expected);
    }
    // The loop ends on the case without keys, so the label still holds that template's text.
    EXPECT_EQ(view->locationLabel->text(), "-");
}

TEST_F(SaveSlotRowTest, StatusTextsAndColoursOfBlankAndSpecialRows) {
    struct Case {
        // Takes the flag as an argument, so that one loop can switch each of the three states on
        // and off again.
        std::function<void(game::owned::SaveSlotRow&, bool)> set;
        std::int32_t place;
    };
    const Case cases[] = {
        {[](game::owned::SaveSlotRow& r, bool flag) { r.SetEmpty(flag); }, MessageKeys::SlotEmpty},
        {[](game::owned::SaveSlotRow& r, bool flag) { r.SetDamaged(flag); }, MessageKeys::SlotDamaged},
        {[](game::owned::SaveSlotRow& r, bool flag) { r.SetDamagedSpecial(flag); },
         MessageKeys::SlotDamagedSpecial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        c.set(*row, true);
        EXPECT_EQ(view->statusLabel->text(), Text(c.place));
        // Each of the three states counts as blank: the empty part is shown and the date hidden.
        // Switching the flag off must undo both, or a reused row would keep the look of its former
        // slot.
        EXPECT_TRUE(row->isBlank());
        EXPECT_TRUE(view->emptyPart->activeSelf());
        EXPECT_FALSE(Shown(view->dateLabel.get()));
        c.set(*row, false);
        EXPECT_FALSE(view->emptyPart->activeSelf());
        EXPECT_TRUE(Shown(view->dateLabel.get()));
    }

    // In the load list a blank row under the cursor keeps its dimmed colours; a special slot's caption is
    // in the caption colour while not selected.
    row->SetRecord(SaveSlotRecord::Empty(7));
    row->SetEmpty(true);
    row->SetColors(true, false);
    row->SetHighlight(true, 1);
    EXPECT_EQ(Colour(view->captionLabel.get()), UiColorTable::GetColor(UiColorTable::kDimmed));
    // Only the second argument differs from the call above. With 0 the same blank row takes the
    // highlight colour under the cursor, where 1 kept it dimmed.
    row->SetHighlight(true, 0);
    EXPECT_EQ(Colour(view->captionLabel.get()), UiColorTable::GetColor(UiColorTable::kHighlight));
    row->SetRecord(SaveSlotRecord::Empty(game::SaveManager::kSpecialSlotB));
    row->SetHighlight(false, 1);
    EXPECT_EQ(Colour(view->captionLabel.get()), UiColorTable::GetColor(UiColorTable::kCaption));
    // The marks come from the record the row now holds. The second special slot turns on both the
    // badge and the second mark, and the standard mark goes off.
    row->SetSlotMarks(row->record());
    EXPECT_TRUE(view->specialBadge->activeSelf());
    EXPECT_TRUE(view->secondSlotMark->activeSelf());
    EXPECT_FALSE(view->standardMark->activeSelf());
}

}  // namespace
