#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/core/UiColorTable.h"

namespace game {

// What a scroll text roll shows: the text, its font size, packed colour and alignment (the engine's text
// anchor value), the four offsets of the view's offsets rectangle (a, b, c, d) and the end mode (0: the
// roll ends when the text has passed the whole viewport, 1: half of it, any other: once the text's own
// height has gone by).
class ScrollTextSettings {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    std::int32_t GetFontSize() const { return fontSize_; }
    void SetFontSize(std::int32_t size) { fontSize_ = size; }
    std::uint32_t GetColor() const { return colour_; }
    void SetColor(std::uint32_t packedColour) { colour_ = packedColour; }
    std::int32_t GetAlignment() const { return alignment_; }
    void SetAlignment(std::int32_t alignment) { alignment_ = alignment; }
    const std::array<float, 4>& GetOffsets() const { return offsets_; }
    void SetOffsets(const std::array<float, 4>& offsets) { offsets_ = offsets; }
    std::int32_t GetEndMode() const { return endMode_; }
    void SetEndMode(std::int32_t mode) { endMode_ = mode; }

private:
    std::string text_;
    std::int32_t fontSize_ = 40;
    std::uint32_t colour_ = UiColorTable::Get(UiColorTable::kNormalText);
    std::int32_t alignment_ = 0;
    std::array<float, 4> offsets_{0.0f, 0.0f, 0.0f, 0.0f};
    std::int32_t endMode_ = 0;
};

}  // namespace game
