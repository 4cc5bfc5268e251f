/*
 * Checks the table behind MessageKeys::At, which turns a position into a text key. One test walks
 * the whole range and the positions just outside it, the other ties named positions to their exact
 * keys. Both are needed, since two swapped keys would still be unique.
 */
#include "game/core/MessageKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Errors.h"

namespace {

using game::MessageKeys;

TEST(MessageKeysTest, EveryPositionHasItsOwnKeyAndNoOtherPositionExists) {
    std::set<std::string> seen;
    for (std::int32_t place = 0; place < MessageKeys::kCount; ++place) {
        const std::string& key = MessageKeys::At(place);
        EXPECT_FALSE(key.empty()) << place;
        // The second part of insert's result is false when an earlier position already gave the
        // same key.
        EXPECT_TRUE(seen.insert(key).second) << "the key " << key << " at " << place << " is not unique";
    }
    // Each insert succeeded, so this also fixes kCount at 630.
    EXPECT_EQ(seen.size(), 630u);
    // 630 is the first position past the end, since the last valid one is 629.
    for (const std::int32_t outside : {630, -1, 1500}) {
        try {
            MessageKeys::At(outside);
            ADD_FAILURE() << outside << " answered";
        } catch (const eng::ArgumentOutOfRangeException& e) {
            // The error text must name the refused position.
            EXPECT_NE(std::string(e.what()).find(std::to_string(outside)), std::string::npos) << e.what();
        }
    }
}

TEST(MessageKeysTest, TheNamedPlacesKeepTheKeysTheSampleTextsUse) {
    const struct {
        std::int32_t place;
        const char* key;
    } cases[] = {
        {MessageKeys::TitleSettings, "title.settings"},
        {MessageKeys::GuideLastPage, "title.quit"},
        {MessageKeys::SlotPlayTimeCaption, "save.slot.play_time"},
        {MessageKeys::ColonMark, "mark.colon"},
        {MessageKeys::SortedListEmpty, "item.list.sorted_empty"},
        {MessageKeys::HiddenEnemyName, "battle.enemy.hidden_name"},
        {MessageKeys::TargetGroupFixedName, "battle.target.group_fixed"},
        {MessageKeys::SaveResultSeparator, "save.result.separator"},
        {MessageKeys::CloudDownload, "cloud.download"},
        {MessageKeys::OptionKeyboardKeysNote, "options.keys.keyboard.note"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageKeys::At(c.place), c.key) << c.place;
    // Such a key ends in its own position.
    EXPECT_EQ(MessageKeys::At(628), "menu.text.628") << "a position no screen reads yet has its block's key";
    EXPECT_EQ(MessageKeys::At(255), "battle.command.255");
}

}  // namespace
