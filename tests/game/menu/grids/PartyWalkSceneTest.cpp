// The walking scene's own rules: the play-mode caption, the landscape held while the leader answers, the
// exchange of looks, a layout text that does not read, and the pose sets it builds from the leader and
// pairing tables.

#include "game/menu/grids/PartyWalkScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/grids/CaptionPair.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/assets/ViewerSpriteSet.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::grids::PartyWalkScene;
using testing_support::Child;

// Gives the scene its captions, landscape and leader by hand, without tables, tracks or walkers,
// so that each rule can be tested through direct calls.
class PartyWalkSceneTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = Child(nullptr, "Scene");
        scene = root->AddComponent<PartyWalkScene>();
        captions = root->AddComponent<game::grids::CaptionPair>();
        captions->first = Child(root, "First")->AddComponent<eng::Text>();
        captions->second = Child(root, "Second")->AddComponent<eng::Text>();
        scene->captions = captions;
        scene->backdrop = root->AddComponent<game::grids::ScrollingBackdrop>();
        scene->leader = Child(root, "Leader")->AddComponent<game::grids::PartyLeader>();
    }
    PartyWalkScene* scene = nullptr;
    game::grids::CaptionPair* captions = nullptr;
};

TEST_F(PartyWalkSceneTest, TheCaptionShowsThePlayModeInYellowOrWhite) {
    // The message table is one shared instance that may exist already, so it is created only when
    // absent, and the texts are added without replacing entries that are there.
    if (!game::MessageTable::HasInstance())
        eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    game::MessageTable::Instance()->AddIfAbsent("viewer.music.mode", "Mode");
    game::MessageTable::Instance()->AddIfAbsent("options.value.on", "On");
    game::MessageTable::Instance()->AddIfAbsent("options.value.off", "Off");
    scene->SetCaption(true);
    EXPECT_EQ(captions->first->text(), "Mode");
    EXPECT_EQ(captions->second->text(), "On");
    // These are the colour bytes 255, 235 and 4 divided by 255: 235 / 255 is 0.92156863 and 4 /
    // 255 is 0.015686275.
    EXPECT_EQ(captions->second->color(), eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    scene->SetCaption(false);
    EXPECT_EQ(captions->first->text(), "Mode");
    EXPECT_EQ(captions->second->text(), "Off");
    EXPECT_EQ(captions->second->color(), eng::Color::white());
    // Clearing empties the text but leaves the label component enabled, so a later caption needs
    // no step to show it again.
    captions->Clear();
    EXPECT_EQ(captions->second->text(), "");
    EXPECT_TRUE(captions->second->enabled());
}

TEST_F(PartyWalkSceneTest, TheLandscapeResumesOnlyWhileTheLeaderStands) {
    scene->PauseBackdrop();
    EXPECT_TRUE(scene->IsBackdropPaused());
    // Set directly instead of running a routine. The refused resume leaves the landscape paused,
    // and the same call succeeds once the leader stands, so a caller has to ask again after the
    // answer.
    scene->leader->stands = false;  // in the middle of an answer
    scene->ResumeBackdropIfLeaderStands();
    EXPECT_TRUE(scene->IsBackdropPaused());
    scene->leader->stands = true;
    scene->ResumeBackdropIfLeaderStands();
    EXPECT_FALSE(scene->IsBackdropPaused());
}

TEST_F(PartyWalkSceneTest, ALayoutThatDoesNotReadLeavesEveryPoseEmptyWithOneErrorNamingIt) {
    // The JSON breaks off after its first key, which makes the whole text unreadable rather than
    // merely incomplete.
    scene->layoutText = eng::TextAsset::Create("layout", "{\"Image1\": ");
    scene->ReadLayout();
    EXPECT_TRUE(scene->Layout().Image1.empty());
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    bool named = false;
    // The result is accumulated over the entries, so a later line that does not name the layout
    // cannot undo an earlier match.
    for (const eng::LogEntry& entry : console().entries())
        named = named || entry.text.find("viewer_layout/layout") != std::string::npos;
    EXPECT_TRUE(named);

    // A text with only two of the images still reads, and reading again replaces the empty result
    // of the failed attempt. Image3 turns up at index 8, so poses must be looked up through the
    // viewer order and not by field number.
    scene->layoutText = eng::TextAsset::Create("layout", "{\"Image1\": \"idle\", \"Image3\": \"attack\"}");
    scene->ReadLayout();
    EXPECT_EQ(scene->Layout().Image1, "idle");
    EXPECT_EQ(scene->Layout().InViewerOrder()[8], "attack") << "pose 8";
}

// The scene over the sample's master data, with tables of its own: Ada and a character the master data
// lacks may lead; Cela walks in twice, then the missing one.
class PartyWalkSceneTablesTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // The characters must be loaded before any set is built, as each row is looked up among
        // them. A failure here is fatal, and GoogleTest then skips the test body.
        ASSERT_TRUE(LoadAll());
        scene = Child(nullptr, "Scene")->AddComponent<PartyWalkScene>();
        // The first line of the text names the columns. Character 99 appears in both tables so
        // that each has one row without a character record.
        leaders = game::MasterRecord::Parse<game::WalkLeaderRecord>("id,characterId\n1,1\n2,99\n");
        pairings = game::MasterRecord::Parse<game::WalkPairingRecord>(
            "id,characterId,walkerRoutine,leaderRoutine\n5,3,2,4\n6,3,4,5\n7,99,1,1\n");
    }
    PartyWalkScene* scene = nullptr;
    // The fixture owns both tables and hands the scene plain pointers, so they have to live as
    // long as the scene may build from them.
    std::unique_ptr<game::RecordDictionary<game::WalkLeaderRecord>> leaders;
    std::unique_ptr<game::RecordDictionary<game::WalkPairingRecord>> pairings;
};

TEST_F(PartyWalkSceneTablesTest, EveryRowGivesASetInTableOrderAndAMissingCharacterIsLeftOutWithAWarning) {
    scene->leaderTable = leaders.get();
    scene->pairingTable = pairings.get();
    scene->BuildSpriteSets();

    // Two leader rows give one set, because the row for 99 is dropped instead of leaving an empty
    // place in the list.
    ASSERT_EQ(scene->LeaderSets().size(), 1u);
    EXPECT_EQ(scene->LeaderSets()[0]->extraValue, 1);
    EXPECT_EQ(scene->LeaderSets()[0]->title, "chara.ada") << "the group is the character record's first text";
    // Each pairing row keeps its id and its routines: int 2 the walker's, int 3 the leader's.
    std::vector<std::vector<std::int32_t>> rows;
    // Flattened into plain numbers so that one comparison covers count, order and content. The
    // last number is the set's extra value, the character id: rows 5 and 6 both end in 3. The same
    // character in two rows gives two entries, each with its own routines.
    for (const game::grids::PairingSpriteSet& set : scene->PairingSets())
        rows.push_back({set.row.id, set.row.characterId, set.row.walkerRoutine, set.row.leaderRoutine,
                        set.set->extraValue});
    EXPECT_EQ(rows, (std::vector<std::vector<std::int32_t>>{{5, 3, 2, 4, 3}, {6, 3, 4, 5, 3}}));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "character 99 is not in the master data"), 2u)
        << "once for its leader row, once for its pairing row";

    // Without the tables the scene has no sets, and says nothing of it.
    scene->leaderTable = nullptr;
    scene->pairingTable = nullptr;
    // Building starts afresh each time, so the sets from the first build must be gone too and not
    // merely left without additions.
    scene->BuildSpriteSets();
    EXPECT_TRUE(scene->LeaderSets().empty());
    EXPECT_TRUE(scene->PairingSets().empty());
}

}  // namespace
