#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/controllers/PartyRowsController.h"

namespace eng {
class GameObject;
class MonoBehaviour;
}  // namespace eng

namespace game {

class MemberRowController;
class MenuPanelOwner;
class OwnedCharacter;
class SaveSlotDialog;
class SavePointCaption;

// The party panel of a save point: the members in rows, a caption whose button asks whether to save, and
// the save into the save point's own slot (22) after a yes in the save slot dialog, which then shows the
// result. The dialog is made from its prefab at the first question and reused. States: 0 the rows, 1 the
// question, 2 the save and its result. Main thread only.
class SavePointPanel : public PartyRowsController {
public:
    static constexpr std::int32_t kSlot = 22;
    // The name-map group and key of the save slot dialog the panel makes.
    static constexpr const char* kDetailGroup = "ui_save_detail";
    static constexpr const char* kDetailKey = "SavePointDetail";

    // Prefab settings.
    eng::Ref<SavePointCaption> caption;
    std::vector<eng::Ref<MemberRowController>> memberRows;

    // The rows cleared and handed to the base, the caption refreshed and its button bound to the question.
    void Initialize(MenuPanelOwner* panel);

    void OpenConfirmation();
    void ConfirmSave();
    void CancelConfirmation();
    void CloseResult();
    // The dialog shows the outcome of a save: 1 saved, 500 the disk too full (with its detail), anything
    // else failed.
    void ShowSaveResult(int result);

    SaveSlotDialog* dialog() const;

    std::string TypeName() const override { return "SavePointPanel"; }

protected:
    // A row that is not a member row is an InvalidCastException.
    void FillRow(eng::MonoBehaviour* row, const std::shared_ptr<OwnedCharacter>& character,
                 std::int32_t position, std::int32_t value) override;
    std::string DetailPrefabGroup() const override { return kDetailGroup; }
    std::string DetailPrefabKey() const override { return kDetailKey; }
    eng::MonoBehaviour* TakeDetailPanel(eng::GameObject* instance) override;
    void SetupDetailPanel(eng::MonoBehaviour& detail) override;

    void OnEnterState1() override;
    void OnEnterState2() override;

private:
    // Closes the dialog and goes back to the rows.
    void BackToRows();
    static void PlaySound(std::int32_t id);
};

}  // namespace game
