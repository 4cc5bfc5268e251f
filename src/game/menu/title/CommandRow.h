#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::title {

class CommandRowView;

// One row of the shop's command column: its command kind (1 buy, 2 sell, 3 the member page, 4 leave), its
// look and its click target. Main thread only.
class CommandRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kBuy = 1;
    static constexpr std::int32_t kSell = 2;
    static constexpr std::int32_t kMembers = 3;
    static constexpr std::int32_t kLeave = 4;

    // The row's click target: its position among the shown rows, whether it takes clicks (1) or not (0), and
    // what a click does.
    struct ClickTarget {
        std::int32_t index = 0;
        std::int32_t accepts = 1;
        std::function<void()> onClick;

        // A click as the pointer delivers it: ignored while the target takes none.
        void Click() const {
            if (accepts != 0 && onClick)
                onClick();
        }
    };

    // Prefab settings.
    ClickTarget click;
    eng::Ref<CommandRowView> view;
    std::int32_t kind = 0;

    // The label cleared and shown again with the command's text.
    void Reset();
    // The text of the row's command; a kind without a command, or a command without a text, leaves the label
    // as it is.
    void ShowCommandText();
    void SetHighlighted(bool on);
    // The message place of a command kind's text, or -1 for a kind without a command.
    static std::int32_t TextPlaceOf(std::int32_t kind);

    std::string TypeName() const override { return "title::CommandRow"; }
};

}  // namespace game::title
