#include "game/menu/title/TitlePrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/TitleLoadPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/title/NewGameStarter.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {
// A component whose prefab carries no setting of its own (its state is made when it wakes or opens).
template <class T>
void RegisterPlain() {
    eng::ComponentCopiers::Register<T>(
        [](const T& original, T& copy) { copy.set_enabled(original.enabled()); });
}

void RegisterMenuAndParts() {
    eng::ComponentCopiers::Register<TitleMenu>(
        [](const TitleMenu& original, TitleMenu& copy) {
            copy.firstBackdrop = original.firstBackdrop;
            copy.secondBackdrop = original.secondBackdrop;
            copy.panelBackdrop = original.panelBackdrop;
            copy.parts = original.parts;
            copy.commandList = original.commandList;
            copy.loadPanel = original.loadPanel;
            copy.newGamePanel = original.newGamePanel;
            copy.settingsHost = original.settingsHost;
            copy.textViewer = original.textViewer;
            copy.set_enabled(original.enabled());
        },
        [](TitleMenu& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.firstBackdrop);
            context.RemapRef(copy.secondBackdrop);
            context.RemapRef(copy.panelBackdrop);
            context.RemapRef(copy.parts);
            context.RemapRef(copy.commandList);
            context.RemapRef(copy.loadPanel);
            context.RemapRef(copy.newGamePanel);
            context.RemapRef(copy.settingsHost);
            context.RemapRef(copy.textViewer);
        });
    eng::ComponentCopiers::Register<TitleParts>(
        [](const TitleParts& original, TitleParts& copy) {
            copy.prompt = original.prompt;
            copy.menuFrame = original.menuFrame;
            copy.firstLabel = original.firstLabel;
            copy.secondLabel = original.secondLabel;
            copy.overlay = original.overlay;
            copy.logo = original.logo;
            copy.set_enabled(original.enabled());
        },
        [](TitleParts& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.prompt);
            context.RemapRef(copy.menuFrame);
            context.RemapRef(copy.firstLabel);
            context.RemapRef(copy.secondLabel);
            context.RemapRef(copy.overlay);
            context.RemapRef(copy.logo);
        });
    // The row maker is the recipe's own function; the decide and cancel actions are bound by the menu that
    // opens the list, at run time.
    eng::ComponentCopiers::Register<title::TitleCommandList>(
        [](const title::TitleCommandList& original, title::TitleCommandList& copy) {
            copy.groups = original.groups;
            copy.rowMaker = original.rowMaker;
            copy.set_enabled(original.enabled());
        },
        [](title::TitleCommandList& copy, const eng::CloneContext& context) {
            for (eng::Ref<eng::GameObject>& group : copy.groups)
                context.RemapRef(group);
        });
    eng::ComponentCopiers::Register<title::TitleCommandRow>(
        [](const title::TitleCommandRow& original, title::TitleCommandRow& copy) {
            copy.root = original.root;
            copy.label = original.label;
            copy.shadow = original.shadow;
            copy.clickTarget = original.clickTarget;
            copy.set_enabled(original.enabled());
        },
        [](title::TitleCommandRow& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.root);
            context.RemapRef(copy.label);
            context.RemapRef(copy.shadow);
            context.RemapRef(copy.clickTarget);
        });
    RegisterPlain<NewGameStarter>();
    RegisterPlain<TitleSettingsHost>();
    RegisterPlain<TitleTextPanel>();
}

void RegisterLoadPanel() {
    eng::ComponentCopiers::Register<TitleLoadPanel>(
        [](const TitleLoadPanel& original, TitleLoadPanel& copy) {
            copy.caption = original.caption;
            copy.guideHome = original.guideHome;
            copy.keyGuide = original.keyGuide;
            copy.slotList = original.slotList;
            copy.popup = original.popup;
            copy.notice = original.notice;
            copy.prompt = original.prompt;
            copy.ownerSteps = original.ownerSteps;
            copy.set_enabled(original.enabled());
        },
        [](TitleLoadPanel& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.caption);
            context.RemapRef(copy.guideHome);
            context.RemapRef(copy.keyGuide);
            context.RemapRef(copy.slotList);
            context.RemapRef(copy.popup);
            context.RemapRef(copy.notice);
            context.RemapRef(copy.prompt);
        });
    eng::ComponentCopiers::Register<PanelCaption>(
        [](const PanelCaption& original, PanelCaption& copy) {
            copy.label = original.label;
            copy.set_enabled(original.enabled());
        },
        [](PanelCaption& copy, const eng::CloneContext& context) { context.RemapRef(copy.label); });
    eng::ComponentCopiers::Register<KeyGuideBar>(
        [](const KeyGuideBar& original, KeyGuideBar& copy) {
            copy.entries = original.entries;
            copy.set_enabled(original.enabled());
        },
        [](KeyGuideBar& copy, const eng::CloneContext& context) {
            for (eng::Ref<KeyGuideEntry>& entry : copy.entries)
                context.RemapRef(entry);
        });
    // The row builder is the recipe's own function; the select and back actions are bound at run time.
    eng::ComponentCopiers::Register<owned::SaveSlotList>(
        [](const owned::SaveSlotList& original, owned::SaveSlotList& copy) {
            copy.frame = original.frame;
            copy.rowParent = original.rowParent;
            copy.rowBuilder = original.rowBuilder;
            copy.upIndicator = original.upIndicator;
            copy.downIndicator = original.downIndicator;
            copy.cursorMark = original.cursorMark;
            copy.set_enabled(original.enabled());
        },
        [](owned::SaveSlotList& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.frame);
            context.RemapRef(copy.rowParent);
            context.RemapRef(copy.upIndicator);
            context.RemapRef(copy.downIndicator);
            context.RemapRef(copy.cursorMark);
        });
    eng::ComponentCopiers::Register<SaveSlotPopup>(
        [](const SaveSlotPopup& original, SaveSlotPopup& copy) {
            copy.slotView = original.slotView;
            copy.slotCaption = original.slotCaption;
            copy.question = original.question;
            copy.message = original.message;
            copy.third = original.third;
            copy.option0 = original.option0;
            copy.option1 = original.option1;
            copy.row = original.row;
            copy.set_enabled(original.enabled());
        },
        [](SaveSlotPopup& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.slotView);
            context.RemapRef(copy.slotCaption);
            context.RemapRef(copy.question);
            context.RemapRef(copy.message);
            context.RemapRef(copy.third);
            context.RemapRef(copy.option0);
            context.RemapRef(copy.option1);
            context.RemapRef(copy.row);
        });
}
}  // namespace

void RegisterTitlePrefabCopiers() {
    static const bool registered = [] {
        RegisterMenuAndParts();
        RegisterLoadPanel();
        return true;
    }();
    (void)registered;
}

eng::GameObject* CopyTitlePrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    RegisterTitlePrefabCopiers();
    return eng::Instantiate(prefab, parent);
}

}  // namespace game
