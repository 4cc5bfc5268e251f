#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/TextLabelRef.h"

namespace game {

class CharacterIconList;
class MasterRecord;

// One line showing a battle unit's status records in turn: the icons of the records that have one (state 1),
// then the names of the others one at a time (states 2 to 4, one per text group), each for `interval`
// seconds, going round the groups that hold something; 0 is idle. A record's int 1 is its identity, int 2
// its group (1, 2 or 3), int 22 its icon and text 0 its name's message key.
class StatusLine : public eng::MonoBehaviour {
public:
    using Records = std::vector<const MasterRecord*>;

    float interval = 1.0f;
    TextLabelRef label;
    eng::Ref<CharacterIconList> iconRow;

    StatusLine();

    // The label cleared, the icons hidden, a new machine in state 0.
    void Reset();
    // The groups built anew; in state 0 the rotation starts.
    void SetData(const Records* records);
    void StartFirst();
    void Clear();
    void Update() override;
    void ShowEntry(const MasterRecord* record);

    std::int32_t CurrentState() const;
    std::int32_t index() const { return index_; }
    const Records& iconEntries() const { return iconEntries_; }
    const Records& groupOneTexts() const { return groupOneTexts_; }
    const Records& groupTwoTexts() const { return groupTwoTexts_; }

    std::string TypeName() const override { return "StatusLine"; }

private:
    void InitStates();
    const Records& GroupOf(std::int32_t state) const;
    void EnterText(std::int32_t state);
    void UpdateText(std::int32_t state);
    void TextStep(std::int32_t state);
    void IconStep();
    void ExitShown();
    void HideLabelText();
    void ShowLabelText();
    void ShowIcons(bool shown);

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    Records iconEntries_;
    Records groupOneTexts_;
    Records groupTwoTexts_;
    Records groupThreeTexts_;
    RepeatTimer timer_;
    bool iconsShown_ = false;
    std::int32_t index_ = 0;
};

}  // namespace game
