#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/app/ViewerScreens.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;

// The small parts every viewer of the host builds its screen from, on the reference canvas.

// A text object under parent at (x, y), 400 by 40, that takes no clicks.
eng::Text* ViewerText(eng::GameObject* parent, const std::string& name, float x, float y);
// A clickable image with a button at (x, y), 200 by 60.
eng::Button* ViewerButton(eng::GameObject* parent, const std::string& name, float x, float y);
// The same button with its label text (a LabeledButton over it).
LabeledButton* ViewerLabeledButton(eng::GameObject* parent, const std::string& name, float x, float y);
// The shown name of an entry: its name key's message, the key itself without a table, "none" for none.
std::string NameOf(const setup::OverrideFlags* entry);

// A screen or list whose sounds are noted on the holder as well, for the host's stage lines.
template <class Base>
class SoundNoted : public Base {
public:
    eng::Ref<ViewerHost> holder;

protected:
    void PlaySe(std::int32_t id) override {
        if (holder)
            holder->sounds.push_back(id);
        Base::PlaySe(id);
    }
};

}  // namespace game
