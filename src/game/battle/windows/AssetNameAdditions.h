#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/NameTableProvider.h"

namespace game {

// Build variant 6's two extra entries of the asset-name table: one in the window group and one in the list
// window group, each a fixed key naming an asset of the variant's window folder with the variant's suffix.
class AssetNameAdditions final : public NameTableProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr const char* kFolder = "Window/";
    static constexpr const char* kSuffix = "_v6";
    static constexpr const char* kFirstKey = "SlotEditorFrame";
    static constexpr const char* kFirstName = "SlotEditorFrame";
    static constexpr const char* kSecondKey = "SlotEditorList";
    static constexpr const char* kSecondName = "SlotEditorList";

    std::int32_t VariantId() const override { return kVariantId; }
    void EditWindowNames(Names& names) override { names.emplace_back(kFirstKey, AssetName(kFirstName)); }
    void EditListWindowNames(Names& names) override {
        names.emplace_back(kSecondKey, AssetName(kSecondName));
    }

    static std::string AssetName(const char* name) { return std::string(kFolder) + name + kSuffix; }
};

}  // namespace game
