#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/SlotProvider.h"
#include "game/data/hooks/StatusRowView.h"

namespace eng {
class Object;
}

namespace game {

class MasterRecord;

// Which parts of a status view group are shown: part number and shown flag, in insertion order.
using VisibilityTable = std::vector<std::pair<std::int32_t, bool>>;

// Provider base of StatusViewHook (hub slot PanelHookA): what a variant's status views show. A provider
// supplies the five visibility tables; its id list and id ranges answer IsListed.
class StatusViewProvider : public SlotProvider<HubSlot::PanelHookA> {
public:
    std::vector<std::int32_t> idList;
    std::vector<std::pair<std::int32_t, std::int32_t>> idRanges;

    virtual const VisibilityTable* GetVisibilityA() const = 0;
    virtual const VisibilityTable* GetVisibilityB() const = 0;
    virtual const VisibilityTable* GetVisibilityC() const = 0;
    virtual const VisibilityTable* GetVisibilityD() const = 0;
    virtual const VisibilityTable* GetVisibilityE() const = 0;
    virtual const std::vector<std::int32_t>& GetIdList() const { return idList; }
    virtual const std::vector<std::pair<std::int32_t, std::int32_t>>& GetIdRanges() const { return idRanges; }
    // Every row back to its single layout.
    virtual void AdjustPartsA(const std::vector<StatusRowView*>& rows) const { ResetRows(rows); }
    virtual void AdjustPartsB(const std::vector<StatusRowView*>& rows) const { ResetRows(rows); }
    virtual void ShowRowValue(std::int32_t /*rowIndex*/, StatusRowView* row, const StatusRowEntry* entry,
                              const MasterRecord* /*record*/, const std::string& text) const {
        if (row != nullptr)
            row->SetValue(text, entry != nullptr && entry->revealed, entry == nullptr);
    }
    virtual std::int32_t GetItemLimit(std::int32_t /*section*/) const { return 0; }
    virtual std::optional<std::string> AdjustValueA(std::int32_t /*section*/, const std::string& text) const {
        return text;
    }
    virtual std::optional<std::string> AdjustValueB(std::int32_t /*row*/, const MasterRecord* /*record*/,
                                                    const std::string& text) const {
        return text;
    }
    virtual std::optional<std::string> AdjustValueC(std::int32_t /*section*/, const std::string& text) const {
        return text;
    }
    virtual void AdjustSkillLists(std::vector<std::int32_t>& /*ids*/,
                                  std::vector<std::pair<std::int32_t, std::int32_t>>& /*kinds*/) const {}
    virtual void AdjustKindOneList(std::vector<std::pair<std::int32_t, std::int32_t>>& /*kinds*/) const {}
    virtual void OnVictoryShown(eng::Object* /*a*/, eng::Object* /*b*/) const {}

    // On the id list, or inside one of the ranges (ends included).
    bool IsListed(std::int32_t id) const;

private:
    static void ResetRows(const std::vector<StatusRowView*>& rows);
};

}  // namespace game
