// The sample's data in build variant 6, with the providers the hub installs from the build's table: the
// Copper Ring teaches Guard while worn. Dorn, who has not learned it, gets an entry of it when the ring
// goes into an accessory slot and loses it when the Lantern Charm takes the ring's place; in another
// variant the ring teaches nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/app/GameBuildVariant.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/Variant6ItemLearning.h"

namespace variant6_copper_ring {

class RingVariant final : public game::BuildVariantSource {
public:
    explicit RingVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

constexpr int kDorn = 4;
constexpr int kCopperRing = 16;
constexpr int kLanternCharm = 17;
constexpr int kGuard = 2;

class Variant6CopperRingTest : public CopiedDataTest {
protected:
    void Boot(std::int32_t variant) {
        ASSERT_TRUE(LoadAll());
        game::BuildVariantHolder::Instance().Install(std::make_unique<RingVariant>(variant));
        game::ServiceHub::Instance().InstallProviders();
        dorn.SetCharacterRecord(data->Get<game::CharacterRecord>(kDorn), true);
        dorn.SetId(kDorn);
    }
    int GuardEntries() const {
        return static_cast<int>(
            std::count_if(dorn.Pairs().begin(), dorn.Pairs().end(),
                          [](const auto& entry) { return entry->GetData().FirstId == kGuard; }));
    }
    bool Wear(int item) {
        return game::CharacterEquipment::EquipWithOptions(dorn, 5, game::OwnedItem::FromStored({item, 1}),
                                                          true, true);
    }

    game::OwnedCharacter dorn;
};

TEST_F(Variant6CopperRingTest, TheCopperRingTeachesDornGuardWhileHeWearsIt) {
    Boot(game::GameBuildVariant::kVariantId);
    ASSERT_NE(dynamic_cast<const game::Variant6ItemLearning*>(
                  game::ServiceHub::Instance().Hook<game::EquipRuleHook>()->Provider()),
              nullptr)
        << "the hub installs the equipment teaching in variant 6";
    ASSERT_EQ(GuardEntries(), 0);
    ASSERT_TRUE(Wear(kCopperRing));
    EXPECT_EQ(GuardEntries(), 1);
    EXPECT_EQ(dorn.Pairs().back()->GetValue(), 0) << "a new learning";
    ASSERT_TRUE(Wear(kLanternCharm));
    EXPECT_EQ(GuardEntries(), 0) << "the ring is off";
}

TEST_F(Variant6CopperRingTest, InAnotherVariantTheRingTeachesNothing) {
    Boot(1);
    ASSERT_TRUE(Wear(kCopperRing));
    EXPECT_EQ(GuardEntries(), 0);
}

}  // namespace variant6_copper_ring
