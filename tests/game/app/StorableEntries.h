#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/app/GameBuildVariant.h"
#include "game/app/SampleMenuEntries.h"
#include "game/data/hooks/MenuEntryProvider.h"

namespace boot_test {

// The sample's menu entries, with a storage rule that lets every item move (the sample's lets only item 135
// move).
class StorableEntries final : public game::MenuEntryProvider {
public:
    std::int32_t VariantId() const override { return game::GameBuildVariant::kVariantId; }
    std::optional<std::map<std::int32_t, std::int32_t>> GetEntryList() const override {
        return sample_.GetEntryList();
    }
    std::int32_t RecordIdFor(std::int32_t entry) const override { return sample_.RecordIdFor(entry); }
    std::int32_t ValueFor(std::int32_t entry) const override { return sample_.ValueFor(entry); }
    bool UsesFixedText(std::int32_t /*entry*/) const override { return true; }

private:
    game::SampleMenuEntries sample_;
};

}  // namespace boot_test
