/*
 * Turns the text of a stage file into a Description and the Description into components and
 * children under a root object. Parse does all the checking and touches no game object; Build
 * trusts its result and only creates. Register joins the two for the asset store: it parses at
 * once, then leaves a builder in the prefab catalog that runs Build for a given root.
 */
#include "game/event/visual/CutsceneStageFile.h"

#include <locale>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/StoreFileText.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/system/assets/FileNotFoundException.h"

namespace game {

namespace {

// Never returns, so callers may go on as if the condition they tested holds.
[[noreturn]] void StageFail(const std::string& file, std::size_t line, const std::string& message) {
    throw eng::FormatException(fmt::format("{}:{}: {}", file, line, message));
}

// The one setting `key=SECONDS` of a statement, a number above 0 and at most a day.
double StageSeconds(std::istringstream& words, const char* key, const std::string& file, std::size_t line) {
    std::string word;
    if (!(words >> word))
        StageFail(file, line, fmt::format("'{}' needs its {}", key, key));
    const std::string prefix = std::string(key) + "=";
    if (!word.starts_with(prefix))
        StageFail(file, line, fmt::format("'{}' is no setting here", word));
    const std::string text = word.substr(prefix.size());
    std::istringstream in(text);
    // The classic locale fixes '.' as the decimal point, whatever locale the program runs in.
    in.imbue(std::locale::classic());
    double value = 0.0;
    char rest = 0;
    // Reading one more character catches trailing text: 'duration=12.5' leaves nothing after 12.5,
    // while 'duration=12.5s' leaves the 's' and fails.
    if (text.empty() || !(in >> value) || (in >> rest))
        StageFail(file, line, fmt::format("{} '{}' is no number", key, text));
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused too.
    if (!(value > 0.0) || value > CutsceneStageFile::kLongestSeconds)
        StageFail(file, line, fmt::format("{} {} is not above 0 and at most a day", key, text));
    if (words >> word)
        StageFail(file, line, fmt::format("'{}' is no setting here", word));
    return value;
}

}  // namespace

CutsceneStageFile::Description CutsceneStageFile::Parse(const std::string& text,
                                                        const std::string& fileName) {
    Description description;
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string content;
    std::size_t number = 0;
    while (std::getline(lines, content)) {
        // Counted before blank lines and '#' lines are skipped, so that messages give the line's
        // real place in the file.
        ++number;
        if (!content.empty() && content.back() == '\r')
            content.pop_back();
        std::istringstream words(content);
        std::string keyword;
        if (!(words >> keyword) || keyword.starts_with('#'))
            continue;
        if (keyword == "timeline") {
            // 0 means no timeline so far; StageSeconds returns only values above 0, so a larger
            // value shows that an earlier statement set it.
            if (description.timeline > 0.0)
                StageFail(fileName, number, "a second timeline");
            description.timeline = StageSeconds(words, "duration", fileName, number);
        } else if (keyword == "animation") {
            if (description.animation > 0.0f)
                StageFail(fileName, number, "a second animation");
            description.animation = static_cast<float>(StageSeconds(words, "length", fileName, number));
        } else if (keyword == "child") {
            Child child;
            // The first word is taken as the name even if it spells a flag: 'child hidden' makes a
            // visible child called 'hidden', and 'child Door hidden' an inactive one called
            // 'Door'.
            if (!(words >> child.name))
                StageFail(fileName, number, "'child' needs a name");
            if (!names.insert(child.name).second)
                StageFail(fileName, number, fmt::format("child '{}' is named twice", child.name));
            std::string flag;
            while (words >> flag) {
                // Points at the flag the word stands for. An unknown word throws, so the pointer
                // is set by the time it is read, and a flag already true means the word was
                // repeated.
                bool* set = nullptr;
                if (flag == "camera")
                    set = &child.camera;
                else if (flag == "hidden")
                    set = &child.hidden;
                else
                    StageFail(fileName, number, fmt::format("'{}' is no flag of 'child'", flag));
                if (*set)
                    StageFail(fileName, number, fmt::format("'{}' is given twice", flag));
                *set = true;
            }
            description.children.push_back(std::move(child));
        } else {
            StageFail(fileName, number, fmt::format("'{}' is no statement", keyword));
        }
    }
    return description;
}

// Expects a Description that Parse accepted, as names and lengths are not checked again. A length
// of 0 adds no component, so a stage may consist of children alone.
void CutsceneStageFile::Build(const Description& description, eng::GameObject* root) {
    if (description.timeline > 0.0)
        root->AddComponent<eng::PlayableDirector>()->duration = description.timeline;
    if (description.animation > 0.0f)
        root->AddComponent<eng::Animator>()->DefineState(CutsceneHost::kStageState, false,
                                                         description.animation);
    for (const Child& child : description.children) {
        eng::GameObject* made = eng::GameObject::Create(child.name);
        made->transform()->SetParent(root->transform(), false);
        if (child.camera)
            made->AddComponent<eng::Camera>();
        if (child.hidden)
            made->SetActive(false);
    }
}

// Parse finishes before Build starts, so text that does not read throws with the root still
// unchanged. Its messages use 'stage' in place of a file name.
void CutsceneStageFile::BuildFromText(eng::GameObject* root, const std::string& text) {
    Build(Parse(text, "stage"), root);
}

void CutsceneStageFile::Register(const eng::AssetStore& store, const std::string& address) {
    // Tested before the store is read, so a registered address needs no stage file.
    if (eng::PrefabCatalog::Contains(address))
        return;
    const std::string fileAddress = address + kExtension;
    const std::optional<std::string> text = eng::ReadStoreFileText(store, fileAddress);
    if (!text)
        throw FileNotFoundException(fmt::format("no cut-scene stage file {}", fileAddress));
    // Parsing here makes a malformed file fail at registration rather than when the prefab is
    // built. The builder outlives this call, so it shares ownership of the Description; being
    // const, the same one can serve several builds.
    auto description = std::make_shared<const Description>(Parse(*text, fileAddress));
    eng::PrefabCatalog::Register(address,
                                 [description](eng::GameObject* root) { Build(*description, root); });
}

}  // namespace game
