#include "game/app/SampleGroupedTitlePrefabs.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/items/FieldLoadScreen.h"
#include "game/menu/items/TextLinesViewer.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/popups/TitleCommandButton.h"
#include "game/menu/popups/TitleCommandList.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/menu/title/NewGameStartController.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

constexpr float kTitleButtonWidth = 300.0f;
constexpr float kTitleButtonHeight = 50.0f;
// The press-any-button face: the whole title canvas and more.
constexpr float kTitleFaceSize = 4000.0f;

void PlaceTitlePart(eng::GameObject* object, float x, float y, float width, float height) {
    object->transform()->set_localPosition({x, y, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({width, height});
}

LabeledButton* MakeTitleLinkButton(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = UiChild(object, "Label")->AddComponent<eng::Text>();
    return labeled;
}

// One command: its face takes the pointer, its label shows the command's text; it stands in its group's
// column by its place among the group's buttons.
void BuildTitleCommandButton(eng::GameObject* root) {
    auto* button = root->AddComponent<TitleCommandButton>();
    root->AddComponent<eng::Image>();
    button->label = UiChild(root, "Label")->AddComponent<eng::Text>();
    button->button = root->AddComponent<eng::Button>();
    button->cursorAnchor = UiChild(root, "Anchor");
    button->relay = root->AddComponent<eng::EventTrigger>();
    const float index = static_cast<float>(root->transform()->GetSiblingIndex());
    PlaceTitlePart(root, 0.0f, -SampleGroupedTitlePrefabs::kCommandPitch * index, kTitleButtonWidth,
                   kTitleButtonHeight);
}

}  // namespace

void SampleGroupedTitlePrefabs::BuildMenu(eng::GameObject* root) {
    // First, so that every other part lies over it.
    eng::GameObject* face = UiChild(root, "Face");
    face->AddComponent<eng::Image>();
    PlaceTitlePart(face, 0.0f, 0.0f, kTitleFaceSize, kTitleFaceSize);
    auto* parts = UiChild(root, "Parts")->AddComponent<GroupedTitleMenuParts>();
    parts->prompt = UiChild(root, "Prompt");
    parts->prompt->AddComponent<eng::Text>()->set_text(FixedText::OfKey(TitleMenu::kPromptKey));
    parts->menuFrame = UiChild(root, "MenuFrame");
    parts->menuWindow = UiChild(parts->menuFrame.get(), "Window");
    parts->firstLabel = UiChild(root, "FirstLabel")->AddComponent<eng::Text>();
    parts->secondLabel = UiChild(root, "SecondLabel")->AddComponent<eng::Text>();
    parts->hint = UiChild(root, "Hint");
    parts->newsButton = MakeTitleLinkButton(root, "News");
    parts->linkButton = MakeTitleLinkButton(root, "Link");
    parts->linkImage = UiChild(parts->linkButton->gameObject(), "Image")->AddComponent<eng::Image>();
    parts->secondLinkButton = MakeTitleLinkButton(root, "SecondLink");
    parts->titleLogo = UiChild(root, "Logo")->AddComponent<eng::Image>();
    parts->subLogo = UiChild(root, "SubLogo")->AddComponent<eng::Image>();
    parts->extra = UiChild(root, "Extra");

    eng::GameObject* commands = UiChild(parts->menuWindow.get(), "Commands");
    PlaceTitlePart(commands, kCommandX, kFirstCommandY, kTitleButtonWidth, kTitleButtonHeight);
    auto* layout = commands->AddComponent<TitleCommandLayout>();
    const char* groupNames[] = {"Top", "Scenes", "Other", "Settings"};
    for (std::size_t g = 0; g < layout->groups.size(); ++g) {
        layout->groups[g] = UiChild(commands, groupNames[g]);
        // The top group is the one shown first; the menu shows the others as their commands ask.
        layout->groups[g]->SetActive(g == 0);
    }
    auto* list = commands->AddComponent<TitleCommandList>();
    list->layout = layout;

    auto* menu = root->AddComponent<GroupedTitleMenu>();
    menu->view = parts;
    menu->commandList = list;
    menu->fullScreenButton = face->AddComponent<eng::Button>();
    menu->menuObjects = {parts->menuFrame, UiChild(root, "MenuBackdrop")};
    menu->noticePanel = UiChild(root, "Notice")->AddComponent<WebPagePopup>();
    menu->panelRoot = UiChild(root, "Panels");
}

eng::PrefabCatalog::Builder SampleGroupedTitlePrefabs::PartBuilderOf(const std::string& group,
                                                                     const std::string& key) {
    if (group == TitleCommandList::kButtonGroup && key == TitleCommandList::kButtonKey)
        return BuildTitleCommandButton;
    if (group != GroupedTitleMenu::kPanelGroup)
        return nullptr;
    if (key == GroupedTitleMenu::kFirstPanelKey)
        return [](eng::GameObject* root) { root->AddComponent<FieldLoadScreen>(); };
    if (key == GroupedTitleMenu::kSecondPanelKey)
        return [](eng::GameObject* root) { root->AddComponent<NewGameStartController>(); };
    if (key == GroupedTitleMenu::kThirdPanelKey)
        return [](eng::GameObject* root) { root->AddComponent<TextLinesViewer>(); };
    return nullptr;
}

}  // namespace game
