#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The rules of the small callbacks the member screens hand their lists, popups and panels, so every screen
// that owns such a callback decides alike: a decided row asks for the sub-list state (3) when it is of kind 2
// and for the entry state (2) otherwise; a checked choice plays 2 when accepted and 4 when refused; a swap
// of an entry with itself changes nothing and only asks for the swap's first-pick state (7).
class MemberScreenCallbacks {
public:
    MemberScreenCallbacks() = delete;

    static constexpr std::int32_t kAcceptSe = 2;
    static constexpr std::int32_t kRefuseSe = 4;
    static constexpr std::int32_t kSubListKind = 2;
    static constexpr std::int32_t kSubListState = 3;
    static constexpr std::int32_t kEntryState = 2;
    static constexpr std::int32_t kSwapDoneState = 7;

    // The state a decided row of the kind asks for.
    static std::int32_t StateForRow(std::int32_t kind) {
        return kind == kSubListKind ? kSubListState : kEntryState;
    }
    // Plays the accept or the refusal sound; answers whether the choice was accepted.
    static bool Check(bool accepted, const std::function<void(std::int32_t)>& playSe) {
        if (playSe)
            playSe(accepted ? kAcceptSe : kRefuseSe);
        return accepted;
    }
    // A confirmed swap: the exchange runs only for two different entries; the state asked for either way.
    static std::int32_t SwapConfirmed(bool sameEntry, const std::function<void()>& exchange) {
        if (!sameEntry && exchange)
            exchange();
        return kSwapDoneState;
    }
};

}  // namespace game
