#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::title {

class CommandList;
class CommandPanelView;

// The left-hand block of the shop screen for one shop type: caption, money, the description of the
// selected goods and the command column. The shop screen makes one per shop type and shows the one of the
// current type. Each forwarding operation does nothing while the part it forwards to is missing. Main
// thread only.
class CommandPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<CommandPanelView> view;
    eng::Ref<CommandList> commandList;

    // The view reset and shown, the command column initialised, the backdrop stretched over the screen held
    // by the menu window host. Run once; a missing backdrop or host is a NullReferenceException after the
    // first two steps.
    void Initialize();
    void SetRowsClickable(std::int32_t value);
    void RefreshCommands(bool resetCursor);
    void UpdateCommands();
    void FocusCommand(std::int32_t kind);
    void SetOnCommand(std::function<void(std::int32_t kind)> callback);
    void SetCaption(const std::string& text);
    void SetMoney(std::int64_t money);
    // The description; the placeholder shows exactly while it is empty.
    void SetDescription(const std::string& text);
    void SetPlaceholderVisible(bool visible);
    void SetDescriptionVisible(bool visible);
    // The marker to the second anchor, or back to the first.
    void MoveMarker(bool toB);

    std::string TypeName() const override { return "title::CommandPanel"; }
};

}  // namespace game::title
