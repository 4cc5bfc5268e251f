#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/controllers/MemberRowView.h"
#include "game/menu/party/RecordTextParts.h"

namespace eng {
class Behaviour;
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of a character detail panel over the member row's: the record texts, the kind line and its mark,
// the four parts the character-condition rule shows, the component switched off while the panel moves, the
// two parts its moves animate, an extra button and two parts the host asks for. Missing parts are skipped.
// Main thread only.
class CharacterDetailView : public MemberRowView {
public:
    static constexpr std::size_t kRulePartCount = 4;

    // Prefab settings.
    RecordTextParts recordTexts;
    eng::Ref<eng::Text> kindText;
    eng::Ref<eng::GameObject> kindMark;
    std::array<eng::Ref<eng::GameObject>, kRulePartCount> ruleParts;
    eng::Ref<eng::Behaviour> blockingComponent;
    eng::Ref<eng::GameObject> transitionPartA;
    eng::Ref<eng::CanvasGroup> transitionPartB;
    eng::Ref<eng::Button> extraButton;
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;

    // Every record text and the kind line emptied.
    virtual void Reset();
    virtual void Show();
    virtual void Hide();

    std::string TypeName() const override { return "CharacterDetailView"; }
};

}  // namespace game
