#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {
class BattleUnit;
class KeyGuideEntry;
class MasterRecord;
}  // namespace game

namespace game::lists {

// The parts of the battle menu's help strip: the actor's name, the command's description, the MP parts
// (caption, current, separator, maximum) and one button-guide item. Missing parts are skipped.
class CommandHelpPanelView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::Text> mpCaption;
    eng::Ref<eng::Text> mpText;
    eng::Ref<eng::Text> maxMpText;
    eng::Ref<eng::Text> mpSeparator;
    eng::Ref<KeyGuideEntry> guideItem;

    // Every text hidden and emptied, in its colour (the MP caption in the caption colour).
    void Reset();
    // Reset, the name and description shown, the MP captions written, the hint guide made and hidden.
    void ShowEmpty();
    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
    void ShowName();
    void ShowDescription();
    void SetMp(std::int32_t current, std::int32_t maximum);
    // The four MP parts together.
    void SetMpVisible(bool visible);
    void SetCaptions();
    void SetGuideVisible(bool visible);

    std::string TypeName() const override { return "CommandHelpPanelView"; }
};

// The battle command menu's help strip: who acts and what the highlighted command does, with the actor's
// MP for commands whose record asks for it (int 2 = 1), and a hint guide that a restart shows for three
// seconds (only under battle rule 1). Main thread only.
class CommandHelpPanel : public eng::MonoBehaviour {
public:
    static constexpr float kHintSeconds = 3.0f;
    // The command column that asks for the MP parts, and its value.
    static constexpr int kShowMpColumn = 2;

    eng::Ref<CommandHelpPanelView> view;

    void ShowEmpty();
    void SetVisible(bool visible);
    // The actor's name and the command's description (text 1); the MP parts by int 2 and the rules. A null
    // command is a NullReferenceException, raised after the name and description were written.
    void SetCommand(const BattleUnit* actor, const MasterRecord* command);
    // The actor's name and the message of the key; the MP parts hidden.
    void SetMessage(const BattleUnit* actor, const std::string& messageKey);
    void SetHintVisible(bool visible);
    // Under battle rule 1, while active and enabled: a fresh three-second showing of the hint guide.
    void RestartHint();

    bool IsHintRunning() const { return hintRunning_; }

    std::string TypeName() const override { return "CommandHelpPanel"; }

private:
    eng::Routine ShowHintBriefly();

    eng::Coroutine hintRoutine_;
    bool hintRunning_ = false;
};

}  // namespace game::lists
