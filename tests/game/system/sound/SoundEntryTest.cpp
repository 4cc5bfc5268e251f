/*
 * Follows a sound entry from its master data through loading and the making of its bank to the
 * cache, eviction and rebuilding. Entries sit in shared tables under a key of kind and id, one for
 * those in use and one for the cached, whose release order decides which goes first. Finding an
 * entry puts it in use, releasing it by key moves it to the cache, and unloading acts differently
 * on the two tables. The loader shows whether the asset is held and the fake engine whether the
 * bank is, because the two are given back separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/sound/SoundBankError.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundLookupException.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundSourceRecord.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::SoundEntry;
using game::SoundEntryState;
using game::SoundKind;

class SoundEntryTest : public SoundTest {
protected:
    // The engine must be running before any test makes a bank; without it CreateBank throws.
    SoundEntryTest() { sound_test::StartEngineDirectly(); }

    // Requests the asset, waits for it and hands it over. The entry is then loaded but has no bank
    // yet: making one is a separate CreateBank call.
    void Load(SoundEntry& entry) {
        entry.SetRequest(game::SoundManager::CreateLoadRequest(entry.Group(), entry.Name()));
        ASSERT_TRUE(Until([&entry] { return entry.request->IsDone(); }));
        entry.OnAssetLoaded(loader->GetByName<eng::TextAsset>(entry.Group(), entry.Name()));
    }
    // The loader answers by address, not by group and name, so the registry has to translate
    // before a test can ask whether the asset is still held.
    std::string AddressOf(const SoundEntry& entry) {
        return game::ObjectRegistry::Instance().GetAddress(entry.Group(), entry.Name());
    }
};

TEST_F(SoundEntryTest, EntriesComeFromTheMasterDataOncePerKindAndId) {
    EXPECT_EQ(SoundEntry::MakeKey(SoundKind::Music, 69), "Music69");
    const auto title = SoundEntry::FindMusic(69);
    EXPECT_EQ(SoundEntry::Find(SoundKind::Music, 69), title);
    EXPECT_EQ(title->Group(), "sound");
    EXPECT_EQ(title->Name(), "music_title_title");  // the cue reference "music_title.title"
    EXPECT_FALSE(title->IsResident());
    EXPECT_EQ(title->State(), SoundEntryState::New);

    // The kind is part of the key, so id 902 has two separate entries, each with its own state.
    const auto effect = SoundEntry::FindSe(902);
    const auto channelEffect = SoundEntry::Find(SoundKind::ChannelEffect, 902);
    EXPECT_NE(effect, channelEffect);
    EXPECT_EQ(channelEffect->Key(), "ChannelEffect902");
    EXPECT_EQ(effect->Name(), "se_cancel");
    EXPECT_TRUE(effect->IsResident());
    EXPECT_FALSE(SoundEntry::FindSe(200)->IsResident());

    EXPECT_THROW(SoundEntry::FindSe(3), game::DataNotFoundException);
    // The value 3 lies outside the kinds, and the lookup throws although id 2 exists as a sound
    // effect.
    EXPECT_THROW(SoundEntry::Find(static_cast<SoundKind>(3), 2), game::DataNotFoundException);
    try {
        SoundEntry::Find(static_cast<SoundKind>(3), 2);
    } catch (const game::SoundLookupException& error) {
        // rfind limited to position 0 returns 0 only if the message starts with the prefix. An
        // exception of another type would not be caught here and would fail the test.
        EXPECT_EQ(std::string(error.what()).rfind(game::SoundLookupException::kPrefix, 0), 0u)
            << error.what();
    }
    // The four are Music69, Effect902, ChannelEffect902 and Effect200. The failed lookups have
    // left no entry behind.
    EXPECT_EQ(SoundEntry::ActiveCount(), 4u);

    EXPECT_EQ(game::SoundSourceRecord::GetAllSeIds(),
              (std::vector<std::int32_t>{2, 4, 7, 14, 103, 902, 905, 200, 201, 15}));
    EXPECT_EQ(game::SoundSourceRecord::GetSeCount(), 10);
    EXPECT_EQ(game::SoundSourceRecord::GetMusicCount(), 17);
    EXPECT_TRUE(game::SoundSourceRecord::IsSeResident(4));
}

TEST_F(SoundEntryTest, OnlyTheFirstRequestCountsAndTheBankIsMadeOnce) {
    const auto entry = SoundEntry::FindSe(200);
    const auto first = game::SoundManager::CreateLoadRequest(entry->Group(), entry->Name());
    entry->SetRequest(first);
    // An entry that already has a request ignores another one. The request is cleared when the
    // asset is handed over.
    entry->SetRequest(game::SoundManager::CreateLoadRequest(entry->Group(), entry->Name()));
    EXPECT_EQ(entry->Request(), first);
    EXPECT_TRUE(entry->IsLoading());
    ASSERT_TRUE(Until([&] { return first->IsDone(); }));
    entry->OnAssetLoaded(loader->GetByName<eng::TextAsset>(entry->Group(), entry->Name()));
    EXPECT_TRUE(entry->IsLoaded());
    EXPECT_EQ(entry->Request(), nullptr);

    entry->CreateBank();
    entry->CreateBank();
    EXPECT_EQ(fake().CountCalls("vornCreateBank"), 1u);
    // The one live block belongs to the bank and lasts as long as it does; calling CreateBank
    // again must not allocate a second one.
    EXPECT_EQ(eng::NativeMemory::LiveBlockCount(), 1u);
    EXPECT_NE(entry->BankHandle(), 0u);

    // With the engine gone, neither making nor destroying a bank is possible, and both report it
    // with the same error.
    eng::vorn::vornRelease();
    EXPECT_THROW(entry->CreateBank(), game::SoundBankError);
    EXPECT_THROW(entry->DestroyBank(), game::SoundBankError);
}

TEST_F(SoundEntryTest, TheCacheKeepsSixteenReleasedEntriesAndEvictsTheOldest) {
    // 18 sound-effect entries (both effect kinds of the 9 ids); the first has a bank and its asset.
    std::vector<std::shared_ptr<SoundEntry>> entries;
    for (SoundKind kind : {SoundKind::Effect, SoundKind::ChannelEffect})
        for (std::int32_t id : game::SoundSourceRecord::GetAllSeIds())
            entries.push_back(SoundEntry::Find(kind, id));
    // The vector shares ownership of the entries, so this reference stays valid after the cache
    // and the active table have dropped the entry.
    SoundEntry& oldest = *entries[0];
    Load(oldest);
    oldest.CreateBank();
    const auto bank = oldest.BankHandle();
    const std::string address = AddressOf(oldest);
    ASSERT_TRUE(loader->IsLoaded(address));

    // The cache has 16 places. The seventeenth release pushes out the entry released first, so
    // entries[0] is evicted and entries[1] becomes the front.
    for (std::size_t i = 0; i < 17; ++i)
        SoundEntry::Release(entries[i]->Key());
    EXPECT_EQ(SoundEntry::CacheOrder().size(), 16u);
    EXPECT_EQ(SoundEntry::CacheOrder().front(), entries[1]->Key());
    EXPECT_EQ(SoundEntry::FindCached(oldest.Key()), nullptr);
    EXPECT_EQ(SoundEntry::FindActive(oldest.Key()), nullptr);
    // Eviction gives back both things the entry held, the bank to the engine and the asset to the
    // loader.
    EXPECT_EQ(fake().LastCall("vornBankDestroy")->args[0], static_cast<double>(bank));
    EXPECT_FALSE(loader->IsLoaded(address));
    EXPECT_EQ(oldest.Asset(), nullptr);
    EXPECT_EQ(entries[5]->State(), SoundEntryState::Cached);

    // Releasing twice, or a key in neither table, only warns.
    SoundEntry::Release(entries[5]->Key());
    SoundEntry::Release("Effect77");
    SoundEntry::Unload("Effect77", false);
    SoundEntry::Unload("Effect77", true);
    // One warning comes from the repeated release and three from the key "Effect77", which no
    // table holds.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "SoundEntry:"), 4u);

    // A later find rebuilds the evicted entry from the master data.
    EXPECT_NE(SoundEntry::Find(oldest.Kind(), oldest.Id()).get(), &oldest);
}

TEST_F(SoundEntryTest, ACachedEntryComesBackLoadedAndUnloadingDecidesWhatItKeeps) {
    const auto entry = SoundEntry::FindSe(200);
    Load(*entry);
    entry->CreateBank();
    const std::string address = AddressOf(*entry);

    // An entry in use gives up its bank but keeps its asset in the cache.
    SoundEntry::Unload(entry->Key(), false);
    EXPECT_EQ(entry->State(), SoundEntryState::Cached);
    EXPECT_EQ(entry->BankHandle(), 0u);
    EXPECT_EQ(eng::NativeMemory::LiveBlockCount(), 0u);
    EXPECT_TRUE(loader->IsLoaded(address));

    // The cached entry comes back as the same object, loaded, and an unchanged request count shows
    // that no second load was started. Its bank was given up, so it has to be made again before
    // playing.
    const std::size_t requests = loader->PendingRequestCount();
    EXPECT_EQ(SoundEntry::FindSe(200), entry);
    EXPECT_EQ(entry->State(), SoundEntryState::Loaded);
    EXPECT_EQ(loader->PendingRequestCount(), requests);
    EXPECT_TRUE(SoundEntry::CacheOrder().empty());

    // A cached entry gives its asset back and is forgotten.
    SoundEntry::Release(entry->Key());
    // The call is the same as above, but the entry is now in the cache, and so this time the asset
    // goes too.
    SoundEntry::Unload(entry->Key(), false);
    EXPECT_FALSE(loader->IsLoaded(address));
    EXPECT_EQ(SoundEntry::FindCached(entry->Key()), nullptr);
    EXPECT_TRUE(SoundEntry::CacheOrder().empty());

    // Emptying the cache gives back every cached asset.
    const auto other = SoundEntry::FindSe(201);
    Load(*other);
    SoundEntry::Release(other->Key());
    SoundEntry::UnloadAllCached();
    // The local pointer keeps the forgotten entry alive, so its group and name can still be read
    // to find the address.
    EXPECT_FALSE(loader->IsLoaded(AddressOf(*other)));
    EXPECT_EQ(SoundEntry::FindCached(other->Key()), nullptr);
}

}  // namespace
