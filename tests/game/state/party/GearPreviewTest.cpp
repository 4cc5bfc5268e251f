#include "game/state/party/GearPreview.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

// The sample's tables with two more items: 90 teaches Cleave (ability 18, sold as goods 30), 91 teaches
// ability 10, which no goods record sells.
class GearPreviewShownRecordTest : public CopiedDataTest {
protected:
    void SetUp() override {
        Append("effect_set", "90,47,0,18,0,0,0,0,0,0,0,0,0\n91,47,0,10,0,0,0,0,0,0,0,0,0\n");
        Append("item",
               "90,1,1,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,90,1,30,15,0\n"
               "91,1,1,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,91,1,30,15,0\n");
        Append("content",
               "90,item.herb_tonic,,item.herb_tonic.detail,0,1,90\n"
               "91,item.herb_tonic,,item.herb_tonic.detail,0,1,91\n");
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(GearPreviewShownRecordTest, AnItemThatTeachesShowsAsTheAbilityArticleAndOtherwiseAsItself) {
    struct Case {
        std::int32_t id;
        std::int32_t shownId;  // 0: no record
    };
    // Teaching with an article on sale; teaching an ability nobody sells (kept, no crash); a plain item; a
    // weapon; an id without a record.
    for (const Case& c : {Case{90, 30}, Case{91, 91}, Case{1, 1}, Case{11, 11}, Case{999, 0}}) {
        std::int32_t id = c.id;
        const game::ContentRecord* shown = game::GearPreview::ShownRecord(id);
        if (c.shownId == 0) {
            EXPECT_EQ(shown, nullptr) << c.id;
            EXPECT_EQ(id, c.id);
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.id;
        EXPECT_EQ(shown->GetId(), c.shownId) << c.id;
        EXPECT_EQ(id, c.shownId) << c.id;
    }
}

}  // namespace
