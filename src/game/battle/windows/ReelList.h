#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class ReelItemView;

// One symbol of a reel: its local height (y) in the reel's column, its own height, its symbol (1 when made)
// and the two ends of the glide that brings it to rest after a stop, with the view that draws it (none for
// a reel kept as data).
struct ReelItem {
    float y = 0.0f;
    float height = 1.0f;
    std::int32_t symbol = 1;
    float startY = 0.0f;
    float targetY = 0.0f;
    eng::Ref<ReelItemView> view;

    std::int32_t GetSymbol() const { return symbol; }
    // Stores the symbol; the view shows its sprite (symbols 0 to 5; any other keeps the sprite shown).
    void SetSymbol(std::int32_t value);
    // The view's image hidden and shown again; nothing without a view.
    void RestartImage() const;
    // The view's root; none without a view.
    eng::GameObject* GetViewRoot() const;
};

// One reel of the three-reel window: a column of items that scroll downward in a loop while it spins and
// glide to rest with one chosen item on the stop line when it is stopped. The symbols are handed out
// backwards through the list, one per item coming round to the top again.
class ReelList : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kForcedCandidates = 5;

    std::function<void()> clickCallback;
    // The reel's button; its click invokes clickCallback once SetSymbols has bound it.
    eng::Ref<eng::Button> button;
    // The viewport's height; an item below minus this comes round to the top. None: no viewport rectangle.
    std::optional<float> viewportHeight;
    // Top to bottom after Reset.
    std::vector<ReelItem> items;
    float spinStep = 3.0f;
    float stopLineY = -700.0f;
    float settleSeconds = 2.0f;

    // Keeps the symbols, restarts every item's image and binds the button's click to clickCallback.
    void SetSymbols(std::vector<std::int32_t> symbols);
    const std::vector<std::int32_t>& Symbols() const { return symbols_; }
    // Lays the items out from 0 downward and hands the symbols out from the bottom item up.
    void Reset();
    // One frame of spinning.
    void Spin();
    // Stops the reel: the next item to reach the line (with force, the first of the next five showing the
    // symbol) is set to glide onto it. Without force or allowMatch a stop landing on the symbol goes one item
    // further. Answers the symbol that will rest on the line.
    std::int32_t Stop(bool force, std::int32_t symbol, bool allowMatch);
    // One frame of the glide (the engine's frame time); SettleBy takes the time itself.
    void Settle();
    void SettleBy(float seconds);
    // The symbol of the item whose glide ends nearest the stop line; 0 without items.
    std::int32_t GetTargetSymbol() const;
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool IsHighlighted() const { return highlighted_; }
    bool IsBelowViewport(const ReelItem& item) const;
    // The index of the item highest in the column; -1 without items.
    std::int32_t TopItem() const { return topItem_; }
    // The hand-out index of the next symbol (-1 with an empty list) and the glide's time so far.
    std::int32_t SymbolIndex() const { return symbolIndex_; }
    float SettleElapsed() const { return settleElapsed_; }

    std::string TypeName() const override { return "ReelList"; }

private:
    // The symbol at the hand-out index, stepping the index backwards with wrap; the item keeps its symbol
    // when the list is empty.
    void HandOut(ReelItem& item);

    std::vector<std::int32_t> symbols_;
    std::int32_t symbolIndex_ = 0;
    std::int32_t topItem_ = -1;
    float settleElapsed_ = 0.0f;
    bool highlighted_ = false;
};

}  // namespace game
