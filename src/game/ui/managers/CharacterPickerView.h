#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class OwnedCharacter;

// The view of the character picker (implemented by a component of the picker's prefab): it shows the
// candidates and hands back the three formations the player chose, or a cancel. Main thread only.
class CharacterPickerView {
public:
    using Candidates = std::vector<std::shared_ptr<OwnedCharacter>>;
    using IdList = std::vector<std::int32_t>;
    // Per key, the character ids a choice is limited to.
    using RestrictionTable = std::map<std::int32_t, IdList>;
    using ConfirmAction = std::function<void(const IdList&, const IdList&, const IdList&)>;

    virtual ~CharacterPickerView() = default;

    // Once, right after the view is made.
    virtual void Setup() = 0;
    virtual void Open(Candidates candidates, std::int32_t count, ConfirmAction onConfirm,
                      std::function<void()> onCancel, std::optional<RestrictionTable> table, bool flag) = 0;
    // Hides the view (it starts closed).
    virtual void Close() = 0;
    // The view's step while the picker is open.
    virtual void Tick() {}
};

}  // namespace game
