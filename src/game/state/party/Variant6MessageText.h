#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/PlainTextProvider.h"

namespace game {

class ContentRecord;

// Build variant 6's message line text: a message's text without its markup tags, except while character 8
// is in the party for the message keys that content records 470 to 493 name (their text 0), which keep
// their markup. The records are looked up once, the first time character 8 is there.
class Variant6MessageText final : public PlainTextProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kMarkupCharacter = 8;
    static constexpr std::int32_t kFirstRecord = 470;
    static constexpr std::int32_t kLastRecord = 493;

    std::int32_t VariantId() const override { return kVariantId; }
    std::optional<std::string> GetPlainText(const std::string& key) const override { return GetText(key); }
    std::string GetText(const std::string& key) const;

private:
    bool KeepsMarkup(const std::string& key) const;

    mutable std::vector<const ContentRecord*> records_;
    mutable bool recordsRead_ = false;
};

}  // namespace game
