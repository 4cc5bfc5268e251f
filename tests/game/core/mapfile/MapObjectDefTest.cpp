/*
 * Checks what a map object definition holds when new, how named properties change it, and how its
 * masterId turns into a name. The fixture points the master text seam at a small map, so the name
 * lookups in the later tests read records 7 and 8 and find nothing for other ids. Both name
 * getters go through that same lookup and answer through output strings.
 */
#include "game/core/mapfile/MapObjectDef.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapObjectMasterSeams.h"
#include "game/core/mapfile/PropertyApplier.h"
#include "support/EngineTest.h"

namespace {

using game::MapObjectDef;
using game::MapObjectMasterSeams;

class MapObjectDefTest : public EngineTest {
protected:
    void SetUp() override {
        // An unknown id gives an empty optional, while id 8 gives an optional holding "", so a
        // record with empty text stays distinct from a missing record. The lambda captures this
        // and must not be called after the fixture is gone.
        MapObjectMasterSeams::Current().findMasterText = [this](std::int32_t id) {
            const auto it = records_.find(id);
            return it == records_.end() ? std::optional<std::string>()
                                        : std::optional<std::string>(it->second);
        };
    }

    std::map<std::int32_t, std::string> records_ = {{7, "Obj_Lantern_Post"}, {8, ""}};
};

TEST_F(MapObjectDefTest, ANewDefinitionHasItsDefaultsAndItsSwitchesCanBeTurnedOffByName) {
    MapObjectDef def(3);
    EXPECT_EQ(def.objectId, 3);
    EXPECT_FLOAT_EQ(def.timeSeconds, 1.0f);
    EXPECT_EQ(def.copyE, 15);
    EXPECT_EQ(def.objectIndex, -1);
    EXPECT_EQ(def.countValue, 1);
    EXPECT_EQ(def.limitA, MapObjectDef::kNoLimit);
    EXPECT_EQ(def.limitB, MapObjectDef::kNoLimit);
    EXPECT_TRUE(def.textA.empty() && def.idList.empty() && def.baseIdList.empty());
    EXPECT_TRUE(def.enabledA && def.enabledB && def.enabledC && def.enabledD && def.enabledE && def.enabledF);
    EXPECT_FALSE(def.flagPairA || def.flagPairB);
    EXPECT_FALSE(def.linkedAsset);

    // enabledD is checked next to enabledC to show that a property changes just the field it
    // names.
    game::PropertyApplier::Apply(def, {{"enabledC", "bool", "false"}, {"flagPairB", "bool", "true"}});
    EXPECT_FALSE(def.enabledC);
    EXPECT_TRUE(def.enabledD);
    EXPECT_TRUE(def.flagPairB);

    // The tilted view's marks: drawn upright over the ground, parked aside from it.
    EXPECT_FALSE(def.perspectiveFlag || def.parkedFlag);
    game::PropertyApplier::Apply(def, {{"perspectiveFlag", "bool", "true"}, {"parkedFlag", "bool", "true"}});
    EXPECT_TRUE(def.perspectiveFlag);
    EXPECT_TRUE(def.parkedFlag);
}

TEST_F(MapObjectDefTest, TheMasterNameIsTheRecordsTextKeyAndItsLowerCaseCopy) {
    MapObjectDef def(3);
    def.masterId = 7;
    std::string name = "old";
    std::string lower = "old";
    def.GetMasterName(name, lower);
    EXPECT_EQ(name, "Obj_Lantern_Post");
    EXPECT_EQ(lower, "obj_lantern_post");

    std::string only;
    def.GetMasterNameOnly(only);
    EXPECT_EQ(only, "Obj_Lantern_Post");

    // The strings still hold the lantern names here, so empty results prove that an empty record
    // overwrites them.
    def.masterId = 8;
    def.GetMasterName(name, lower);
    EXPECT_EQ(name, "");
    EXPECT_EQ(lower, "");
}

TEST_F(MapObjectDefTest, AMissingMasterRecordThrowsNamingTheIdAndLeavesTheOutputs) {
    MapObjectDef def(3);
    def.masterId = 42;
    std::string name = "kept";
    std::string lower = "kept";
    try {
        def.GetMasterName(name, lower);
        FAIL() << "expected a missing record to throw";
    } catch (const eng::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("42"), std::string::npos) << e.what();
    }
    // Neither string has changed, so the lookup must fail before the first output is written.
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(lower, "kept");
    EXPECT_THROW(def.GetMasterNameOnly(name), eng::KeyNotFoundException);
}

}  // namespace
