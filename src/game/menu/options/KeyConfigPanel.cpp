#include "game/menu/options/KeyConfigPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"

namespace game::options {

namespace {
// The keyboard's binding kind and device.
constexpr int kKeyboard = 0;
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
}  // namespace

const std::vector<KeyConfigPanel::RowDef>& KeyConfigPanel::KeyboardRows() {
    static const std::vector<RowDef> rows{
        {1, MessageKeys::GuideDecide},       {2, MessageKeys::Back},
        {3, MessageKeys::KeyConfigAuxFirst}, {4, MessageKeys::KeyConfigAuxSecond},
        {5, MessageKeys::KeyConfigUp},       {6, MessageKeys::KeyConfigDown},
        {7, MessageKeys::KeyConfigLeft},     {8, MessageKeys::KeyConfigRight},
        {9, MessageKeys::KeyConfigPrevious}, {10, MessageKeys::KeyConfigNext},
        {13, MessageKeys::KeyConfigPageUp},  {14, MessageKeys::KeyConfigPageDown},
        {11, MessageKeys::KeyConfigToggle}};
    return rows;
}

void KeyConfigPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void KeyConfigPanel::BuildRows() {
    if (!rows_.empty())
        return;
    for (const RowDef& def : KeyboardRows()) {
        eng::GameObject* row = eng::GameObject::CreateUI("KeyRow" + std::to_string(def.slot));
        if (rowParent)
            row->transform()->SetParent(rowParent->transform(), false);
        eng::GameObject* caption = eng::GameObject::CreateUI("Caption");
        caption->transform()->SetParent(row->transform(), false);
        eng::GameObject* value = eng::GameObject::CreateUI("Value");
        value->transform()->SetParent(row->transform(), false);
        RowView view{caption->AddComponent<eng::Text>(), value->AddComponent<eng::Text>()};
        UiExtensions::SetTextSafe(view.caption.get(), FixedText::Get(def.captionPlace));
        rows_.push_back(view);
    }
}

void KeyConfigPanel::ReadTable() {
    table_.clear();
    for (const RowDef& def : KeyboardRows()) {
        const InputAction& action = InputAction::FromSlot(def.slot);
        std::vector<InputBinding> keys;
        if (InputManager::HasInstance())
            for (const InputBinding& binding : InputManager::GetBindings(action))
                if (binding.type == InputBinding::kTypeKey && binding.device == kKeyboard)
                    keys.push_back(binding);
        table_[action.id()] = MakeBindingList(std::move(keys));
    }
}

std::string KeyConfigPanel::ValueText(std::int32_t row) const {
    if (row < 0 || row >= static_cast<std::int32_t>(KeyboardRows().size()))
        return std::string();
    const InputAction& action = InputAction::FromSlot(KeyboardRows()[static_cast<std::size_t>(row)].slot);
    const auto found = table_.find(action.id());
    if (found == table_.end() || found->second == nullptr || found->second->empty())
        return std::string();
    return eng::KeyCodeName(static_cast<eng::KeyCode>(found->second->front().keyCode));
}

void KeyConfigPanel::RefreshRows() {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        UiExtensions::SetTextSafe(rows_[i].value.get(), ValueText(static_cast<std::int32_t>(i)));
}

void KeyConfigPanel::Open() {
    BuildRows();
    ReadTable();
    RefreshRows();
    cursor_ = 0;
    capturing_ = false;
    open_ = true;
    gameObject()->SetActive(true);
}

void KeyConfigPanel::Close() {
    open_ = false;
    capturing_ = false;
    gameObject()->SetActive(false);
    if (closed)
        closed();
}

void KeyConfigPanel::Capture() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
        capturing_ = false;
        PlaySe(kCancelSound);
        return;
    }
    for (const eng::KeyCode key : eng::AllKeyCodes()) {
        if (key == eng::KeyCode::None || key == eng::KeyCode::Escape || key >= eng::KeyCode::Mouse0 ||
            !eng::Input::GetKeyDown(key))
            continue;
        const InputAction& action =
            InputAction::FromSlot(KeyboardRows()[static_cast<std::size_t>(cursor_)].slot);
        KeyBindingSetup::RebindKey(kKeyboard, action, static_cast<int>(key), table_);
        KeyBindingSetup::ApplyKeyTable(kKeyboard, table_);
        OptionsFile::Instance().Save();
        capturing_ = false;
        ReadTable();
        RefreshRows();
        PlaySe(kMoveSound);
        return;
    }
}

void KeyConfigPanel::Tick() {
    if (!open_)
        return;
    if (capturing_) {
        Capture();
        return;
    }
    const auto count = static_cast<std::int32_t>(rows_.size());
    if (count > 0 && Pressed(InputAction::Up)) {
        cursor_ = cursor_ > 0 ? cursor_ - 1 : count - 1;
        PlaySe(kMoveSound);
    } else if (count > 0 && Pressed(InputAction::Down)) {
        cursor_ = cursor_ < count - 1 ? cursor_ + 1 : 0;
        PlaySe(kMoveSound);
    } else if (Pressed(InputAction::Decide)) {
        capturing_ = true;
        PlaySe(kMoveSound);
    } else if (Pressed(InputAction::Cancel)) {
        PlaySe(kCancelSound);
        Close();
    }
}

}  // namespace game::options
