#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

// A list of records to pick one from: its entries' ids with a cursor over them, a decide button that raises
// the decided callback with the id under the cursor (none for id 0), and a labelled toggle that switches the
// description text between the record's description and its extra text (the icon turned half round while the
// extra text shows). Main thread only.
class RecordSelectPanel : public eng::MonoBehaviour {
public:
    using Decided = std::function<void(std::int32_t)>;
    // A record's two texts; none when the id names no record.
    struct RecordTexts {
        std::string description;
        std::string extra;
    };
    using TextsOf = std::function<std::optional<RecordTexts>(std::int32_t)>;

    static constexpr std::int32_t kAcceptSound = 2;

    // Prefab settings.
    eng::Ref<eng::Button> decideButton;
    eng::Ref<LabeledButton> detailButton;
    eng::Ref<eng::Transform> detailIcon;
    eng::Ref<eng::Text> description;
    // The texts of the list's records (its master table's).
    TextsOf textsOf;

    std::vector<std::int32_t> entryIds;
    std::int32_t cursorIndex = 0;

    // Set-up over two frames: the callback and the kind kept (yield), then the buttons hooked.
    eng::Routine SetupRoutine(Decided decided, std::int32_t kind);

    // A row's pick: its id handed to the decided callback.
    void ForwardSelection(std::int32_t id) const;
    void OnDecide() const;
    void OnDetailToggle();
    // A closure that runs the action with the value; with the sound it plays the accept sound first (and
    // does nothing once the panel is destroyed).
    std::function<void()> ValueForwarder(std::function<void(std::int32_t)> action, std::int32_t value,
                                         bool withSound);

    std::int32_t kind() const { return kind_; }
    bool detailShown() const { return detailShown_; }

    std::string TypeName() const override { return "RecordSelectPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    Decided decided_;
    std::int32_t kind_ = 0;
    bool detailShown_ = false;
};

}  // namespace game
