/*
 * Turns a JSON layout text into a tree of UI objects, either a layer with its anchors or a view
 * with its frames, labels and attachment points. The text is parsed and checked for the expected
 * component, the settings are read with defaults for the absent ones, and then the objects are
 * created from the root down. Helpers create each child under its parent, and the finished pieces
 * are stored in the component's fields for the window to use. Settings that can throw are read
 * before the first object is created, so a failed call leaves nothing under the parent.
 */
#include "game/ui/message/MessageWindowPrefab.h"

#include <limits>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/message/MessageWindowLayer.h"
#include "game/ui/message/MessageWindowParts.h"
#include "game/ui/message/MessageWindowView.h"

namespace game {

namespace {
// Both failures throw the same exception type: text that is not JSON, and JSON that names another
// component or none. A root that is not an object, such as a list, counts as having no component.
// Callers can therefore treat the result as an object.
nlohmann::json Read(const std::string& layout, const std::string& assetName, const char* component) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(layout);
    } catch (const nlohmann::json::exception& e) {
        throw eng::NullReferenceException(fmt::format("prefab '{}' does not read: {}", assetName, e.what()));
    }
    const auto kind = root.is_object() ? root.find("component") : root.end();
    if (kind == root.end() || !kind->is_string() || kind->get<std::string>() != component)
        throw eng::NullReferenceException(
            fmt::format("prefab '{}' has no {} component", assetName, component));
    return root;
}

// A setting of the prefab, or the fallback when it is absent. A setting of the wrong type is an error naming
// the prefab and the setting, raised before anything is built.
// Whether a number read from the text converts to T without leaving T's range.
template <class T>
bool FitsIn(double value) {
    // The integer bounds are one wider and exclusive because conversion cuts the fraction off. For
    // a 32-bit int, 2147483647.5 passes and becomes 2147483647, while 2147483648 is refused. A
    // floating-point type has no such slack: 1e39 is refused for a float.
    if constexpr (std::is_integral_v<T>)
        return value > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
               value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    else
        return value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
               value <= static_cast<double>(std::numeric_limits<T>::max());
}

// T follows from the fallback, so the literal passed by the caller decides the accepted range and
// the conversion: with the int fallback 3, a value of 3.9 is read as 3.
template <class T>
T Setting(const nlohmann::json& object, const char* key, T fallback, const std::string& assetName) {
    // Tested first because value() throws on anything but an object, and at() in the handler below
    // would then throw as well, letting a JSON exception out in place of the named error.
    if (!object.is_object())
        throw eng::ArgumentException(
            fmt::format("prefab '{}': the settings holding '{}' are not an object", assetName, key));
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // A number the setting's type cannot hold would be converted all the same (undefined for a float).
        const auto it = object.find(key);
        // A value that is not a number skips this test and is left to the conversion below.
        if (it != object.end() && it->is_number() && !FitsIn<T>(it->get<double>()))
            throw eng::ArgumentException(fmt::format("prefab '{}': '{}' is {}, beyond what the setting holds",
                                                     assetName, key, it->dump()));
    }
    try {
        return object.value(key, fallback);
    } catch (const nlohmann::json::exception&) {
        throw eng::ArgumentException(
            fmt::format("prefab '{}': '{}' is {}", assetName, key, object.at(key).type_name()));
    }
}

// Anything but a list of exactly two numbers that fit a float gives the fallback without an error.
// A missing size arrives here as null and takes that path too, so [800, 200] is used as it stands
// and [800] is replaced whole.
eng::Vector2 Pair(const nlohmann::json& value, eng::Vector2 fallback) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
        !FitsIn<float>(value[0].get<double>()) || !FitsIn<float>(value[1].get<double>()))
        return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}

eng::GameObject* Child(eng::Transform* parent, const std::string& name, eng::Vector2 size = {0.0f, 0.0f},
                       eng::Vector2 position = {0.0f, 0.0f}) {
    eng::GameObject* go = eng::GameObject::CreateUI(name);
    go->transform()->SetParent(parent, false);
    // The cast is unchecked and relies on CreateUI giving the object a RectTransform.
    auto* rect = static_cast<eng::RectTransform*>(go->transform());
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return go;
}

eng::Text* Label(eng::Transform* parent, const std::string& name, eng::Vector2 size, int fontSize,
                 float spacing) {
    auto* label = Child(parent, name, size)->AddComponent<eng::Text>();
    label->set_fontSize(fontSize);
    label->set_lineSpacing(spacing);
    return label;
}
}  // namespace

MessageWindowLayer* MessageWindowPrefab::CreateLayer(const std::string& layout, eng::Transform* parent,
                                                     const std::string& assetName) {
    const nlohmann::json root = Read(layout, assetName, "MessageWindowLayer");
    // Asking for raw JSON accepts a value of whatever type, hence the separate list check below.
    const nlohmann::json anchors = Setting(root, "anchors", nlohmann::json::array(), assetName);
    if (!anchors.is_array())
        throw eng::ArgumentException(fmt::format("prefab '{}': 'anchors' is not a list", assetName));
    eng::GameObject* go =
        Child(parent, assetName, Pair(root.value("size", nlohmann::json()), {1920.0f, 1080.0f}));
    auto* layer = go->AddComponent<MessageWindowLayer>();
    // All the anchors are made whatever the list's length, so none of the layer's slots stays
    // null. With two entries, Anchor1 and Anchor2 take their positions and Anchor3 to Anchor5 sit
    // at zero; entries past the fifth are ignored. Names count from 1, so Anchor1 is index 0.
    for (int i = 0; i < MessageWindowLayer::kAnchorCount; ++i) {
        const eng::Vector2 at = i < static_cast<int>(anchors.size())
                                    ? Pair(anchors[static_cast<std::size_t>(i)], {0.0f, 0.0f})
                                    : eng::Vector2{0.0f, 0.0f};
        eng::GameObject* anchor = Child(go->transform(), fmt::format("Anchor{}", i + 1), {0.0f, 0.0f}, at);
        layer->anchors[static_cast<std::size_t>(i)] = static_cast<eng::RectTransform*>(anchor->transform());
    }
    return layer;
}

MessageWindowView* MessageWindowPrefab::CreateView(const std::string& layout, eng::Transform* parent,
                                                   const std::string& assetName) {
    const nlohmann::json root = Read(layout, assetName, "MessageWindowView");
    const eng::Vector2 size = Pair(root.value("size", nlohmann::json()), {1280.0f, 250.0f});
    // A "text" that is not an object gets through here and is refused by the first Setting call
    // made on it.
    const nlohmann::json text = Setting(root, "text", nlohmann::json::object(), assetName);
    // By default the text area leaves 120 units of the view's width and 60 of its height free: a
    // 1280 by 250 view gets 1160 by 190.
    const eng::Vector2 textSize =
        Pair(Setting(text, "size", nlohmann::json(), assetName), {size.x - 120.0f, size.y - 60.0f});
    const int fontSize = Setting(text, "fontSize", 36, assetName);
    const float spacing = Setting(text, "lineSpacing", 1.0f, assetName);
    const int linesPerPage = Setting(root, "linesPerPage", 3, assetName);
    const bool fitToText = Setting(root, "fitToText", false, assetName);
    const bool namePlate = Setting(root, "namePlate", true, assetName);
    const bool face = Setting(root, "face", false, assetName);

    eng::GameObject* go = Child(parent, assetName, size);
    auto* view = go->AddComponent<MessageWindowView>();
    // Zero or a negative count becomes 1, so a page has room for at least one line.
    view->linesPerPage = std::max(1, linesPerPage);
    view->fitToText = fitToText;

    eng::GameObject* body = Child(go->transform(), "Body", size);
    auto* parts = body->AddComponent<MessageWindowParts>();
    view->parts = parts;
    eng::Transform* b = body->transform();
    parts->frameA = Child(b, "Frame", size)->AddComponent<eng::Image>();
    parts->frameB = Child(b, "FrameShade", size)->AddComponent<eng::Image>();
    parts->frameC = Child(b, "FrameEdge", size)->AddComponent<eng::Image>();
    // Positions below are worked out from half the view's size. For 1280 by 250 the two name plate
    // anchors come to (-480, 125) and (480, 125).
    parts->namePlateAnchorA =
        Child(b, "NamePlateAnchorA", {0.0f, 0.0f}, {-size.x / 2.0f + 160.0f, size.y / 2.0f})->transform();
    parts->namePlateAnchorB =
        Child(b, "NamePlateAnchorB", {0.0f, 0.0f}, {size.x / 2.0f - 160.0f, size.y / 2.0f})->transform();
    // Without a name plate both the plate and its label stay null, so code using the parts must
    // test them.
    if (namePlate) {
        eng::GameObject* plate = Child(parts->namePlateAnchorA.get(), "NamePlate", {320.0f, 56.0f});
        parts->namePlate = plate;
        parts->nameLabel = Label(plate->transform(), "Name", {300.0f, 48.0f}, fontSize, 1.0f);
    }
    if (face)
        parts->faceImage =
            Child(b, "Face", {200.0f, 200.0f}, {-size.x / 2.0f + 120.0f, 0.0f})->AddComponent<eng::Image>();
    eng::GameObject* content = Child(b, "Content", textSize);
    parts->contentGroup = content->AddComponent<eng::VerticalLayoutGroup>();
    eng::Text* label = Label(content->transform(), "Text", textSize, fontSize, spacing);
    label->set_supportRichText(true);
    parts->textLabel = label;
    // Lays out exactly like the text label, but keeps every line so a candidate's second line shows.
    eng::Text* measure = Label(b, "Measure", textSize, fontSize, spacing);
    measure->set_verticalOverflow(eng::VerticalWrapMode::Overflow);
    parts->measureLabel = measure;
    eng::GameObject* cursorSwitch = Child(b, "CursorSwitch");
    parts->cursorSwitch = cursorSwitch;
    // As a child of the switch, the cursor is hidden whenever the switch is inactive, whatever its
    // own active flag says. In a 1280 by 250 view it sits at (592, -93).
    parts->pageCursor = Child(cursorSwitch->transform(), "PageCursor", {32.0f, 32.0f},
                              {size.x / 2.0f - 48.0f, -size.y / 2.0f + 32.0f});
    parts->hiddenOnReset = Child(b, "Continue");
    parts->confirmAnchor =
        Child(b, "ConfirmAnchor", {0.0f, 0.0f}, {size.x / 2.0f, size.y / 2.0f})->transform();
    parts->choiceAnchor = Child(b, "ChoiceAnchor", {0.0f, 0.0f}, {size.x / 2.0f, size.y / 2.0f})->transform();
    parts->listAnchor = Child(b, "ListAnchor", {0.0f, 0.0f}, {0.0f, size.y / 2.0f})->transform();
    return view;
}

}  // namespace game
