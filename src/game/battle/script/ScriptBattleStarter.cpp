/*
 * Drives a script battle through one shared provider pointer, which Prepare fills and the later
 * steps check before use. Prepare has to come first, and the coroutine it starts must bring the
 * provider to ready before StartBattle does more than warn. StartBattle then builds both unit
 * lists afresh from user data and master data and hands them over in a single call. While no
 * provider is held, Query answers 0 and Update does nothing.
 */
#include "game/battle/script/ScriptBattleStarter.h"

#include "engine/core/Debug.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/hooks/ScriptBattleHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

void ScriptBattleStarter::Prepare() {
    // Each call replaces the provider held so far, and an empty result leaves the component
    // without one.
    provider_ = ServiceHub::Instance().GetSideHook<ScriptBattleHolder>().Take();
    if (!provider_) {
        eng::Debug::LogWarning(TypeName() + ": this build variant has no script battle; nothing is prepared");
        return;
    }
    StartCoroutine(provider_->Prepare(ProviderArgument.get()));
}

bool ScriptBattleStarter::IsReady() const {
    return provider_ != nullptr && provider_->IsReady();
}

void ScriptBattleStarter::StartBattle() {
    if (!IsReady()) {
        eng::Debug::LogWarning(TypeName() + ": the script battle is not ready; no battle starts");
        return;
    }
    const ScriptBattleProvider::Members party = BuildPartyUnits();
    const ScriptBattleProvider::Foes foes = BuildEnemyUnits();
    provider_->Begin(party, foes);
}

std::int32_t ScriptBattleStarter::Query() const {
    return provider_ != nullptr ? provider_->Query() : 0;
}

void ScriptBattleStarter::Update() {
    if (provider_)
        provider_->Update();
}

ScriptBattleProvider::Members ScriptBattleStarter::BuildPartyUnits() {
    const UserDataManager& userData = UserDataManager::Instance();
    const UserDataManager::EntryList entries = userData.GetPartyEntries();
    ScriptBattleProvider::Members members;
    // The members in party order up to the first empty place.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i);
        UserDataManager::CharacterPtr character = userData.GetPartyCharacterAt(position);
        // Stopping here keeps the positions gapless: with characters at 0, 1 and 3 but none at 2,
        // the list ends after position 1.
        if (character == nullptr)
            break;
        members.push_back({std::move(character), position, entries[i]});
    }
    return members;
}

ScriptBattleProvider::Foes ScriptBattleStarter::BuildEnemyUnits() {
    const EnemyRecord& record = MasterData::GetRequired<EnemyRecord>(kEnemyRecordId);
    auto status = std::make_unique<BattleUnitStatus>();
    // The status is filled while this function still owns it, because the next step moves it into
    // the unit.
    status->InitFromMaster(record);
    auto foe = std::make_shared<EnemyBattleUnit>(&record, std::move(status));
    foe->SetSlotIndex(kEnemySlot);
    foe->slot = kEnemySlot;
    return {foe};
}

}  // namespace game
