/*
 * Answers the grouped title menu's scene openings with a panel that names the scene, and hands
 * control back to the menu when the panel is closed. Open and OnClosePressed work as a pair
 * through opened_ and done_.
 */
#include "game/app/SampleTitleLauncher.h"

#include "engine/core/Instantiate.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/popups/GroupedTitleMenu.h"

namespace game {

namespace {

std::string OpeningName(std::int32_t number) {
    switch (number) {
        case 1:
            return "first";
        case 2:
            return "second";
        // Open is called with 1 to 3 only, so this branch serves number 3.
        default:
            return "third";
    }
}

}  // namespace

void SampleTitleLauncher::Awake() {
    Install();
}

void SampleTitleLauncher::Install() {
    if (GroupedTitleMenu* owner = menu.get())
        owner->launcher = this;
}

void SampleTitleLauncher::RegisterCopier() {
    // The four prefab settings are listed here; the running state, opened_ and done_, is not.
    eng::ComponentCopiers::RegisterParts<SampleTitleLauncher>(
        {}, &SampleTitleLauncher::menu, &SampleTitleLauncher::panel, &SampleTitleLauncher::label,
        &SampleTitleLauncher::closeButton);
}

void SampleTitleLauncher::SetActive(bool active) {
    UiExtensions::SetObjectActive(panel.get(), active);
}

void SampleTitleLauncher::Open(std::int32_t number) {
    opened_ = number;
    done_ = false;
    Log::Instance().Write(LogLevel::General,
                          "Title launcher: the " + OpeningName(number) + " scene is opened");
    UiExtensions::SetTextSafe(label.get(), "Scene " + std::to_string(number));
    if (closeButton)
        LabeledButton::BindClick(closeButton->button.get(), [this] { OnClosePressed(); });
    SetActive(true);
}

void SampleTitleLauncher::OnClosePressed() {
    // A second click on the same opening stops here, so the menu gets one request per opening;
    // Open clears the flag again.
    if (done_)
        return;
    done_ = true;
    SetActive(false);
    Log::Instance().Write(LogLevel::General,
                          "Title launcher: the " + OpeningName(opened_) + " scene is closed");
    // The request comes last, so IsDone() is already true and the panel hidden when the menu
    // receives it.
    if (GroupedTitleMenu* owner = menu.get())
        owner->RequestState(GroupedTitleMenu::kSecondGroup);
}

}  // namespace game
