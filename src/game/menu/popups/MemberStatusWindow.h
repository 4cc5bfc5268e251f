#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace game {

class OwnedCharacter;

// The status window the party formation screen opens over itself for one member: it shows the member on a
// page and, once closed, runs the action it was opened with. It loads nothing of its own yet: its loading
// routine ends at once. Main thread only.
class MemberStatusWindow : public eng::MonoBehaviour {
public:
    eng::Routine CreateLoadRoutine();
    // Back to closed, with no member and no close action.
    void Reset();
    void SetCharacter(std::shared_ptr<OwnedCharacter> character, std::int32_t variant);
    void Open(std::int32_t page, std::function<void()> onClosed);
    // Closed, then the close action it was opened with (once).
    void Close();

    bool isOpen() const { return open_; }
    std::int32_t page() const { return page_; }
    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "MemberStatusWindow"; }

private:
    bool open_ = false;
    std::int32_t page_ = 0;
    std::shared_ptr<OwnedCharacter> character_;
    std::function<void()> onClosed_;
};

}  // namespace game
