/*
 * Builds, copies, saves and restores a party member's status, and works out how many charges of
 * each kind the member may hold. Base values, charge tables and conditions are live state, while
 * permanent bonuses sit directly in the save block. Saving therefore first brings the block up to
 * date from the live state, and restoring replaces the block before handing its contents back to
 * the live state. Charge maxima are summed afresh on each request from the tables and the refresh
 * bonus set, so those pieces must be in place before a count is compared with its maximum.
 */
#include "game/state/owned/PartyMemberStatus.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterMath.h"

namespace game {

namespace {

constexpr std::array<std::int32_t, 3> kBonusSetKeys{
    PartyMemberStatus::kRefreshSetKey, PartyMemberStatus::kThirdSetKey, PartyMemberStatus::kNaturalSetKey};

// Makes a separate set object for each key, so a new status shares none with another. Both
// constructors run this before their bodies, which look the sets up by key.
PartyMemberStatus::BonusSetTable NewBonusSets() {
    PartyMemberStatus::BonusSetTable sets;
    for (std::int32_t key : kBonusSetKeys)
        sets.emplace(key, std::make_shared<StatusBonusSet>());
    return sets;
}

std::string Describe(const OwnedCharacter* owner) {
    return owner == nullptr ? std::string("a party member without a character")
                            : fmt::format("character {}", owner->GetId());
}

}  // namespace

// Leaves an entry for each charge kind, which matters because the loops over current charges visit
// only kinds that have an entry.
void PartyMemberStatus::FillEveryKind(ChargeTable& table) {
    table.clear();
    for (ChargeKind kind : kChargeKinds)
        table[kind] = 0;
}

PartyMemberStatus::PartyMemberStatus(OwnedCharacter* owner, const BaseValues& values)
    : owner_(owner), bonusSets_(NewBonusSets()) {
    SetBaseValue(ParameterKind::Level, values[0]);
    SetBaseValue(ParameterKind::MaxHp, values[1]);
    SetBaseValue(ParameterKind::MaxMp, values[2]);
    SetBaseAfterMaxMp(values[3]);
    // From 4 to 19 the array index equals the kind number: i = 6 puts values[10] into kind 10.
    // Index 3 is the field after the maximum MP, so kind 3 comes from values[2].
    for (std::size_t i = 0; i < 16; ++i)
        SetBaseValue(static_cast<ParameterKind>(4 + static_cast<std::int32_t>(i)), values[4 + i]);
    SetBaseValue(ParameterKind::Kind203, values[20]);
    SetBaseFinal(values[21]);
    SetBaseValue(ParameterKind::Kind22, values[22]);

    FillEveryKind(currentCharges_);
    FillEveryKind(baseChargeMaximum_);
    FillEveryKind(permanentChargeIncrease_);
    for (std::int32_t key : kBonusSetKeys)
        FillEveryKind(GetBonusSet(key).ChargeMaximumIncrease());
    FillEveryKind(extraChargeMaximum_);
}

PartyMemberStatus::PartyMemberStatus(const PartyMemberStatus& source, OwnedCharacter* owner)
    : owner_(owner), bonusSets_(NewBonusSets()) {
    currentCharges_ = source.currentCharges_;
    baseChargeMaximum_ = source.baseChargeMaximum_;
    permanentChargeIncrease_ = source.permanentChargeIncrease_;
    extraChargeMaximum_ = source.extraChargeMaximum_;

    Conditions() = source.Conditions();

    for (std::int32_t kind = 1; kind <= 19; ++kind)
        SetBaseValue(static_cast<ParameterKind>(kind), source.GetBaseValue(static_cast<ParameterKind>(kind)));
    SetBaseValue(ParameterKind::Kind22, source.GetBaseValue(ParameterKind::Kind22));
    SetBaseValue(ParameterKind::Kind202, source.GetBaseValue(ParameterKind::Kind202));
    SetBaseValue(ParameterKind::Kind203, source.GetBaseValue(ParameterKind::Kind203));
    SetBaseAfterMaxMp(source.GetBaseAfterMaxMp());
    SetBaseFinal(source.GetBaseFinal());
    SetBaseAfterKind19(0);

    // Every permanent bonus the saved block keeps is copied, kinds 7, 21, 23 and 24 included: a copied
    // character must not lose what its own save would have kept.
    for (ParameterKind kind : kParameterKinds) {
        // Whether a kind has a field depends on the kind alone, so a non-null source field means
        // the target field exists too.
        if (const std::int32_t* value = source.block_.PermanentBonusField(kind))
            *block_.PermanentBonusField(kind) = *value;
    }

    // The clones must be in place before the charges are trimmed below, because the refresh set's
    // increase is part of each maximum.
    for (std::int32_t key : {kThirdSetKey, kRefreshSetKey, kNaturalSetKey})
        bonusSets_[key] = source.GetBonusSet(key).Clone();

    // Lowers counts but never raises them: with a maximum of 6, a count of 9 becomes 6 and a count
    // of 4 stays 4.
    for (auto& [kind, count] : currentCharges_) {
        const std::int32_t maximum = GetChargeMaximum(kind);
        if (maximum < count)
            count = maximum;
    }
}

PartyMemberStatus::~PartyMemberStatus() = default;

// Looks the key up without inserting it, so an unknown key throws and the table keeps its keys.
// Although the method is const, the set it returns can be changed.
StatusBonusSet& PartyMemberStatus::GetBonusSet(std::int32_t key) const {
    const auto it = bonusSets_.find(key);
    if (it == bonusSets_.end() || it->second == nullptr)
        throw eng::NullReferenceException(fmt::format("PartyMemberStatus has no bonus set {}", key));
    return *it->second;
}

std::int32_t PartyMemberStatus::GetPermanentBonus(ParameterKind kind) const {
    const std::int32_t* field = block_.PermanentBonusField(kind);
    return field == nullptr ? 0 : *field;
}

// A kind without a field in the saved block is silently ignored, and reading it back gives 0.
void PartyMemberStatus::SetPermanentBonus(ParameterKind kind, std::int32_t value) {
    if (std::int32_t* field = block_.PermanentBonusField(kind))
        *field = value;
}

// With a cap of 9, a base of 8 and an increase of 3 give 9, not 11; a negative sum gives 0.
std::int32_t PartyMemberStatus::GetBaseChargeMaximum(ChargeKind kind) const {
    const std::int64_t sum =
        static_cast<std::int64_t>(Read(baseChargeMaximum_, kind)) + Read(permanentChargeIncrease_, kind);
    return ParameterMath::Clamp(sum, GameConstants::GetInt(kChargeCapKey));
}

// Only the first term is capped, so the result may pass the charge cap: a capped 9 plus 1 extra
// and 2 from the refresh set gives 12.
std::int32_t PartyMemberStatus::GetChargeMaximum(ChargeKind kind) const {
    return ParameterMath::Saturate(static_cast<std::int64_t>(GetBaseChargeMaximum(kind)) +
                                   Read(extraChargeMaximum_, kind) +
                                   GetRefreshBonusSet().GetChargeMaximumIncrease(kind));
}

// Kinds with no entry in the current table, possible after a restore, are not added and go on
// reading as 0.
void PartyMemberStatus::RefillCharges() {
    for (auto& [kind, count] : currentCharges_)
        count = GetChargeMaximum(kind);
}

// Not const, because it rewrites the block's fields before serializing it. Null condition entries
// are skipped; the permanent bonuses need no step, being stored in the block already.
std::string PartyMemberStatus::ToJson() {
    std::vector<std::int32_t> conditionIds;
    conditionIds.reserve(Conditions().size());
    for (const ConditionRecord* record : Conditions()) {
        if (record != nullptr)
            conditionIds.push_back(record->GetId());
    }
    block_.ConditionsJson = JsonList<std::int32_t>::ToText(std::move(conditionIds));
    block_.ChargesJson = JsonDictionary<ChargeKind, std::int32_t>::ToText(currentCharges_);
    block_.PermanentChargesJson = JsonDictionary<ChargeKind, std::int32_t>::ToText(permanentChargeIncrease_);
    block_.CurrentHp = GetCurrentHp();
    block_.CurrentMp = GetCurrentMp();
    return eng::Json::ToJson(block_);
}

namespace {

// The saved charges of one text, or none (with a warning when the text is there but unreadable).
std::optional<PartyMemberStatus::ChargeTable> ReadCharges(const std::string& text, const char* what,
                                                          const OwnedCharacter* owner) {
    // An empty text is treated as nothing saved and gives no warning; in either failure case the
    // caller leaves its table alone.
    if (text.empty())
        return std::nullopt;
    try {
        return JsonDictionary<ChargeKind, std::int32_t>::TryFromText(text);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("Saved status of {}: the {} do not read ({}); kept as they were",
                                           Describe(owner), what, error.what()));
        return std::nullopt;
    }
}

}  // namespace

bool PartyMemberStatus::FromJson(std::string_view text) {
    std::optional<StatusSaveBlock> parsed;
    // This wording survives only when parsing yields no block without throwing; an exception
    // replaces it with its own message.
    std::string problem = "the text is empty";
    try {
        parsed = eng::Json::FromJson<StatusSaveBlock>(text);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!parsed) {
        eng::Debug::LogWarning(
            fmt::format("Saved status of {} does not read ({}); the member starts with full HP and MP",
                        Describe(owner_), problem));
        // The block is reset before the maxima are read, since the permanent bonuses in it count
        // towards them.
        block_ = StatusSaveBlock{};
        SetCurrentHp(GetEffectiveValue(ParameterKind::MaxHp));
        SetCurrentMp(GetEffectiveValue(ParameterKind::MaxMp));
        return false;
    }
    block_ = std::move(*parsed);

    if (block_.ConditionsJson.empty()) {
        eng::Debug::LogWarning(fmt::format(
            "Saved status of {} has no condition list; conditions kept as they were", Describe(owner_)));
    } else {
        try {
            const std::vector<std::int32_t> ids = JsonList<std::int32_t>::FromText(block_.ConditionsJson);
            // Filled apart from the live list, so an exception part way leaves the current
            // conditions untouched. Order and repeated ids are kept.
            ConditionList restored;
            for (std::int32_t id : ids) {
                if (const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(id)) {
                    restored.push_back(record);
                } else {
                    eng::Debug::LogWarning(fmt::format(
                        "Saved status of {}: no condition record has the id {}; the condition is dropped",
                        Describe(owner_), id));
                }
            }
            Conditions() = std::move(restored);
        } catch (const std::exception& error) {
            eng::Debug::LogWarning(fmt::format(
                "Saved status of {}: the condition list does not read ({}); conditions kept as they were",
                Describe(owner_), error.what()));
        }
    }

    // A table that reads replaces the old one whole rather than merging, so a kind absent from the
    // text loses its entry.
    if (auto charges = ReadCharges(block_.ChargesJson, "charges", owner_))
        currentCharges_ = std::move(*charges);
    if (auto increases = ReadCharges(block_.PermanentChargesJson, "permanent charge increases", owner_))
        permanentChargeIncrease_ = std::move(*increases);

    // Comes last because the values are clamped to the current maxima, which depend on the
    // permanent bonuses just loaded with the block.
    SetCurrentHp(block_.CurrentHp);
    SetCurrentMp(block_.CurrentMp);
    return true;
}

}  // namespace game
