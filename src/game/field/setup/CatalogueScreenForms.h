#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/setup/CatalogueScreens.h"

namespace game::setup {

// The catalogue screens in their first form: each shows what its host hands it on parts its prefab wires
// (a text, pictures, a holder of parts; a missing part is skipped), shows itself when initialised and
// closes (destroys its object) when released. The full screens of the menus take their places later; the
// hosts drive these in the same order. Main thread only.

// Prefab 1: the list screen. Shows the selected index (from 1) and the target's name.
class CatalogueListForm final : public eng::MonoBehaviour, public ICatalogueListScreen {
public:
    void Init(MenuAssetTable& table, const std::any& arguments) override;
    void Release() override;
    void SetTarget(eng::Object* object) override { target = object; }
    void Select(eng::Object* source, std::int32_t index) override;
    // Writes the label: "<index + 1> <target name>" (the target's part left out without a target).
    void Refresh() override;
    std::string TypeName() const override { return "CatalogueListForm"; }

    eng::Ref<eng::Text> label;
    eng::Ref<eng::Object> target;
    eng::Ref<eng::Object> source;
    std::int32_t selectedIndex = 0;
};

// Prefab 6: the result screen over its host's data. Shows the data (a text as it is, a number in decimal).
class CatalogueResultForm final : public eng::MonoBehaviour, public ICatalogueResultScreen {
public:
    void Init(MenuAssetTable& table, const std::any& arguments) override;
    void Release() override;
    void SetData(const std::any& value) override { data = value; }
    void Select(eng::Object*, std::int32_t index) override { selectedIndex = index; }
    void Refresh() override;
    std::string TypeName() const override { return "CatalogueResultForm"; }

    eng::Ref<eng::Text> label;
    std::any data;
    std::int32_t selectedIndex = 0;
};

// Prefab 7: the notice screen. Its parts (the holder) show the value while the screen is shown.
class CatalogueNoticeForm final : public eng::MonoBehaviour, public ICatalogueNoticeScreen {
public:
    void Init(MenuAssetTable& table, const std::any& arguments) override;
    void Release() override;
    void SetValue(std::int32_t number) override { value = number; }
    // The value becomes the first number; the second is the notice's page, which this form has one of.
    void Reset(std::int32_t first, std::int32_t second) override;
    void HideParts() override;
    // Shows or hides the screen; shown, its parts show the value.
    void Show(bool shown) override;
    std::string TypeName() const override { return "CatalogueNoticeForm"; }

    eng::Ref<eng::GameObject> parts;
    eng::Ref<eng::Text> label;
    std::int32_t value = 0;
};

// Prefab 4: the picture screen. Shows the entry its host shows (its name, or "?" while the player does not
// have it), the paging arrows while paging is possible, and the picture its host composes: the entry's and
// its group's sprite scaled by the layout, and one picture per part under the parts holder. PageTo is the
// screen's own paging: it hands the entry to its host, which shows it.
class CataloguePictureForm final : public eng::MonoBehaviour, public ICataloguePictureScreen {
public:
    static constexpr const char* kUnknownName = "?";

    void Init(MenuAssetTable& table, const std::any& arguments, EntryHandler onEntry) override;
    void Release() override;
    void Tick() override { ++ticks; }
    // Writes the shown entry's name again.
    void Refresh() override;
    // The shown entry becomes the committed one.
    void Commit() override { committed = entry; }
    void SetPagingPossible(bool possible) override;
    void ShowEntry(OverrideFlags& shown) override;
    void ResetPicture() override;
    void PlacePicture(const eng::Vector3& position, const eng::Vector3& anchorBase) override;
    void AddPart(eng::Sprite* sprite, std::int32_t number, bool front, float offsetX, float offsetY,
                 bool optionA, bool optionB) override;
    void SetPicture(eng::Sprite* main, eng::Sprite* group, float scaleX, float scaleY) override;
    void SetDisplay(std::int32_t value) override { display = value; }
    std::string TypeName() const override { return "CataloguePictureForm"; }

    // Pages to the entry: the host's handler shows it; nothing before Init or after Release.
    void PageTo(OverrideFlags& target);
    // The name the form shows for an entry.
    static std::string NameOf(const OverrideFlags& shown);

    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Image> groupPicture;
    eng::Ref<eng::GameObject> partsHolder;
    eng::Ref<eng::GameObject> arrows;
    OverrideFlags* entry = nullptr;
    OverrideFlags* committed = nullptr;
    std::vector<eng::Ref<eng::Image>> partImages;
    std::int32_t display = 0;
    std::int32_t ticks = 0;

private:
    EntryHandler onEntry_;
};

}  // namespace game::setup
