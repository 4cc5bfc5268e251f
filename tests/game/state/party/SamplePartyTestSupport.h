#pragma once

#include <gtest/gtest.h>

#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"

namespace party_test {

// The sample data as it ships, over an empty store; CreateSampleParty makes its four characters.
class SamplePartyTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
    }
    const game::CharacterRecord* Record(int id) const { return data->Get<game::CharacterRecord>(id); }
    void CreateSampleParty() {
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id),
                                                      id == 2 ? "" : "Named");
    }
};

}  // namespace party_test
