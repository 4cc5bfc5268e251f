#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/PlayModeProvider.h"

namespace game {

// The hook of hub slot CommonHookB, asked by some seventy callers across the field, the cameras, the
// battle windows and the menus.
class PlayModeHook final : public HookOf<PlayModeProvider> {
public:
    // The menu entry whose screen lists a collection of the user data.
    static constexpr std::int32_t kCollectionEntry = 6;

    bool BattleOptionA() const { return Provider() != nullptr && Provider()->BattleOptionA(); }
    bool CompareRecords(const MasterRecord* a, const MasterRecord* b) const {
        return Provider() != nullptr && Provider()->CompareRecords(a, b);
    }
    bool BattleOptionB() const { return Provider() != nullptr && Provider()->BattleOptionB(); }
    // Without a provider every entry is enabled except the collection entry, which is enabled only while its
    // collection holds something (so the menu never opens an empty screen).
    bool IsMenuEntryEnabled(std::int32_t entry) const;
    // That answer without a provider, for a provider that keeps it.
    bool IsMenuEntryEnabledByDefault(std::int32_t entry) const;
    eng::Object* GetFieldObject(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->GetFieldObject(id) : nullptr;
    }
    bool FieldCameraOptionA() const {
        return Provider() != nullptr ? Provider()->FieldCameraOptionA() : true;
    }
    bool CameraScaleOption() const { return Provider() != nullptr ? Provider()->CameraScaleOption() : true; }
    bool FieldTest(std::int32_t id) const { return Provider() != nullptr ? Provider()->FieldTest(id) : true; }
    bool FieldObjectTest(const eng::Object* object) const {
        return Provider() != nullptr && Provider()->FieldObjectTest(object);
    }
    // The value the encounter checker adds to its step counter: the area's step weight (1 when it has none).
    std::int32_t AdjustEncounterStep(std::int32_t weight, const MasterRecord* area) const {
        return Provider() != nullptr ? Provider()->AdjustEncounterStep(weight, area) : weight;
    }
    bool PlayModeFlagA() const { return Provider() != nullptr && Provider()->PlayModeFlagA(); }
    bool PlayModeTestB(std::int32_t value) const {
        return Provider() != nullptr && Provider()->PlayModeTestB(value);
    }
    bool FieldOptionA() const { return Provider() != nullptr && Provider()->FieldOptionA(); }
    bool FieldOptionB() const { return Provider() != nullptr && Provider()->FieldOptionB(); }
    bool PlayModeFlagC() const { return Provider() != nullptr ? Provider()->PlayModeFlagC() : true; }
    // True: menus find a member through the formation roster, else by party position.
    bool UsesFormationRoster() const { return Provider() != nullptr && Provider()->UsesFormationRoster(); }
    // Absent without a provider.
    std::optional<bool> UseSpecialMusic() const {
        return Provider() != nullptr ? Provider()->UseSpecialMusic() : std::nullopt;
    }
    // The contact option of the field's contact checker; absent without a provider.
    std::optional<bool> ContactOption() const {
        return Provider() != nullptr ? Provider()->ContactOption() : std::nullopt;
    }
    // The field hook's answer after a damage floor fired; false without a provider.
    bool FloorEffect() const { return Provider() != nullptr && Provider()->FloorEffect(); }
    // 0 without a provider: no flag, and no graphic for an area object.
    std::int32_t GetActionGraphicFlag(std::int32_t action) const {
        return Provider() != nullptr ? Provider()->GetActionGraphicFlag(action) : 0;
    }
    std::int32_t GetObjectGraphicId(std::int32_t objectId, std::int32_t flag) const {
        return Provider() != nullptr ? Provider()->GetObjectGraphicId(objectId, flag) : 0;
    }
    // None without a provider.
    std::optional<std::int32_t> GetAlternativeGraphicId(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->GetAlternativeGraphicId(id) : std::nullopt;
    }
    // None without a provider.
    std::vector<std::int32_t> GetRelatedIds(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->GetRelatedIds(id) : std::vector<std::int32_t>{};
    }

    // Where the collection entry's size comes from: start-up sets the user-data store's kind-6 list
    // (UserDataManager::InstallCollectionCount). Unset, the collection counts as empty.
    void SetCollectionCountSource(std::function<std::int32_t()> source) {
        collectionCount_ = std::move(source);
    }

private:
    std::function<std::int32_t()> collectionCount_;
};

}  // namespace game
