#pragma once

#include <cstdint>
#include <functional>
#include <map>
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

class MenuCursor;

// A list of records to pick one from: its entries' ids with a cursor over them, a decide button that raises
// the decided callback with the id under the cursor (none for id 0), and a labelled toggle that switches the
// description text between the record's description and its extra text (the icon turned half round while the
// extra text shows). On the field its kind's element is made on the field actor, hidden. Main thread only.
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
    static constexpr const char* kElementGroup = "ui_menu_page";

    // Prefab settings.
    // The view's labels (cleared by the set-up) and parts (shown by it), and the cursor's parent.
    std::vector<eng::Ref<eng::Text>> labels;
    std::vector<eng::Ref<eng::GameObject>> parts;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<LabeledButton> detailButton;
    eng::Ref<eng::Transform> detailIcon;
    eng::Ref<eng::Text> description;
    // The texts of the list's records; ContentTexts (the content table's) when none is set.
    TextsOf textsOf;
    // The element of each kind: its key in the asset-name table's group is the kind's key followed by the
    // suffix.
    std::string elementGroup = kElementGroup;
    std::map<std::int32_t, std::string> kindKeys;
    std::string elementSuffix;
    // The view's field actor (none outside the field); the kind's element is made under it.
    eng::Ref<eng::GameObject> fieldActor;

    std::vector<std::int32_t> entryIds;
    std::int32_t cursorIndex = 0;
    // What a row of the list runs with its id when picked; the set-up makes it the selection forwarder.
    std::function<void(std::int32_t)> rowPicked;

    // Set-up over two frames: (0) the callback and the kind kept, the view and the list reset (labels
    // cleared, parts shown, the cursor at the first entry, the rows forwarding their picks), the kind's
    // element made hidden on the field actor when there is one (a missing one is one error line naming its
    // key); (1) the cursor made on its parent and hidden, the buttons hooked.
    eng::Routine SetupRoutine(Decided decided, std::int32_t kind);

    // A row's pick: its id handed to the decided callback.
    void ForwardSelection(std::int32_t id) const;
    void OnDecide() const;
    void OnDetailToggle();
    // A closure that runs the action with the value; with the sound it plays the accept sound first (and
    // does nothing once the panel is destroyed).
    std::function<void()> ValueForwarder(std::function<void(std::int32_t)> action, std::int32_t value,
                                         bool withSound);

    // The texts of a content record as an owned item shows them: its description and its parameter lines;
    // none when the id names no content record.
    static std::optional<RecordTexts> ContentTexts(std::int32_t id);

    std::int32_t kind() const { return kind_; }
    bool detailShown() const { return detailShown_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::vector<eng::Ref<eng::GameObject>>& elements() const { return elements_; }

    std::string TypeName() const override { return "RecordSelectPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void ResetViewAndList();
    void MakeElement();

    Decided decided_;
    eng::Ref<MenuCursor> cursor_;
    std::vector<eng::Ref<eng::GameObject>> elements_;
    std::int32_t kind_ = 0;
    bool detailShown_ = false;
};

}  // namespace game
