#include "game/menu/popups/RecordSelectPanel.h"

#include <cstddef>
#include <utility>

#include "engine/math/Quaternion.h"
#include "game/menu/owned/SlotPopupParts.h"

namespace game {

eng::Routine RecordSelectPanel::SetupRoutine(Decided decided, std::int32_t kind) {
    const eng::Ref<RecordSelectPanel> self = this;
    decided_ = std::move(decided);
    kind_ = kind;
    detailShown_ = false;
    co_yield nullptr;
    if (!self)
        co_return;
    LabeledButton::BindClick(self->decideButton.get(), [self] {
        if (self)
            self->OnDecide();
    });
    if (self->detailButton)
        LabeledButton::BindClick(self->detailButton->button.get(), [self] {
            if (self)
                self->OnDetailToggle();
        });
}

void RecordSelectPanel::ForwardSelection(std::int32_t id) const {
    if (decided_)
        decided_(id);
}

void RecordSelectPanel::OnDecide() const {
    if (cursorIndex < 0 || static_cast<std::size_t>(cursorIndex) >= entryIds.size())
        return;
    const std::int32_t id = entryIds[static_cast<std::size_t>(cursorIndex)];
    if (id != 0)
        ForwardSelection(id);
}

void RecordSelectPanel::OnDetailToggle() {
    detailShown_ = !detailShown_;
    const bool atEntry = cursorIndex >= 0 && static_cast<std::size_t>(cursorIndex) < entryIds.size();
    const std::optional<RecordTexts> texts =
        atEntry && textsOf ? textsOf(entryIds[static_cast<std::size_t>(cursorIndex)]) : std::nullopt;
    std::string shown;
    if (texts)
        shown = detailShown_ && texts->extra.find_first_not_of(" \t\r\n") != std::string::npos
                    ? texts->extra
                    : texts->description;
    if (description)
        description->set_text(shown);
    if (detailIcon)
        detailIcon->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, detailShown_ ? 180.0f : 0.0f));
    PlaySe(kAcceptSound);
}

std::function<void()> RecordSelectPanel::ValueForwarder(std::function<void(std::int32_t)> action,
                                                        std::int32_t value, bool withSound) {
    const eng::Ref<RecordSelectPanel> self = this;
    return [self, action = std::move(action), value, withSound] {
        if (!self)
            return;
        if (withSound)
            self->PlaySe(kAcceptSound);
        if (action)
            action(value);
    };
}

void RecordSelectPanel::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
