#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

namespace eng::Json {

namespace {

// Save files come from disk and may be edited or damaged; a cap on nesting keeps a hostile text from
// exhausting the stack when the tree is taken apart. Real records nest a handful of levels.
constexpr std::size_t kMaxDepth = 512;

// nlohmann's error id for a number too large for a double.
constexpr int kParserNumberOverflow = 406;

enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;         // Kind::Integer (negative integers)
    std::uint64_t unsignedValue = 0;  // Kind::Unsigned (non-negative integers)
    // Kind::String: the decoded text. Kind::Float: the number as written, so that float and double
    // fields each round the decimal text once, and integers beyond 64 bits are still seen exactly.
    std::string text;
    std::vector<Node> items;              // array elements, or object member values
    std::vector<std::string> keys;        // object member names, parallel to items
    std::vector<std::uint32_t> keyOrder;  // member positions sorted by name; a repeated key keeps its last
};

const Node* AsNode(const void* p) {
    return static_cast<const Node*>(p);
}

// Builds the tree from the parser's events. Only the innermost open container grows, so the pointers
// on the stack stay valid while its elements are appended.
class TreeBuilder {
public:
    using json = nlohmann::json;

    explicit TreeBuilder(Node& root) : root_(root) {}

    bool null() { return Add(Node{}) != nullptr; }
    bool boolean(bool value) {
        Node node;
        node.kind = Kind::Bool;
        node.boolean = value;
        return Add(std::move(node)) != nullptr;
    }
    bool number_integer(json::number_integer_t value) {
        Node node;
        if (value < 0) {
            node.kind = Kind::Integer;
            node.integer = value;
        } else {
            node.kind = Kind::Unsigned;
            node.unsignedValue = static_cast<std::uint64_t>(value);
        }
        return Add(std::move(node)) != nullptr;
    }
    bool number_unsigned(json::number_unsigned_t value) {
        Node node;
        node.kind = Kind::Unsigned;
        node.unsignedValue = value;
        return Add(std::move(node)) != nullptr;
    }
    bool number_float(json::number_float_t /*rounded*/, const json::string_t& written) {
        Node node;
        node.kind = Kind::Float;
        node.text = written;
        return Add(std::move(node)) != nullptr;
    }
    bool string(json::string_t& value) {
        Node node;
        node.kind = Kind::String;
        node.text = std::move(value);
        return Add(std::move(node)) != nullptr;
    }
    bool binary(json::binary_t& /*value*/) { return false; }  // JSON text has no binary values
    bool start_object(std::size_t /*elements*/) { return Open(Kind::Object); }
    bool key(json::string_t& name) {
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() {
        Node& object = *stack_.back();
        auto& order = object.keyOrder;
        order.resize(object.keys.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        const auto& keys = object.keys;
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        // Equal names are adjacent in document order; keep the last of each run.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i + 1 < order.size() && keys[order[i]] == keys[order[i + 1]]) {
                continue;
            }
            order[kept++] = order[i];
        }
        order.resize(kept);
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) { return Open(Kind::Array); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        error_ = error.what();
        // The parser refuses numbers beyond double range itself; that is an overflow, not a syntax error.
        overflow_ = error.id == kParserNumberOverflow;
        return false;
    }

    const std::string& error() const { return error_; }
    bool overflow() const { return overflow_; }

private:
    Node* Add(Node&& node) {
        if (stack_.empty()) {
            root_ = std::move(node);
            return &root_;
        }
        Node& parent = *stack_.back();
        if (parent.kind == Kind::Object) {
            parent.keys.push_back(std::move(pendingKey_));
        }
        parent.items.push_back(std::move(node));
        return &parent.items.back();
    }
    bool Open(Kind kind) {
        if (stack_.size() >= kMaxDepth) {
            error_ = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        Node node;
        node.kind = kind;
        stack_.push_back(Add(std::move(node)));
        return true;
    }

    Node& root_;
    std::vector<Node*> stack_;
    std::string pendingKey_;
    std::string error_;
    bool overflow_ = false;
};

// A JSON number text taken apart exactly: value = 0.digits × 10^point, digits without leading or
// trailing zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t point = 0;
};

Decimal ParseDecimal(std::string_view text) {
    Decimal result;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        result.negative = true;
        ++i;
    }
    std::int64_t integerDigits = 0;
    std::string all;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        all.push_back(text[i]);
        ++integerDigits;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            all.push_back(text[i]);
        }
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Saturates far beyond any representable magnitude, so absurd exponents cannot overflow.
        constexpr std::int64_t kCap = 1'000'000'000'000;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = std::min(kCap, exponent * 10 + (text[i] - '0'));
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    std::size_t firstNonZero = all.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return result;  // zero
    }
    std::size_t lastNonZero = all.find_last_not_of('0');
    result.digits = all.substr(firstNonZero, lastNonZero - firstNonZero + 1);
    result.point = integerDigits - static_cast<std::int64_t>(firstNonZero) + exponent;
    return result;
}

enum class IntegerStatus { Ok, NotIntegral, TooLarge };

// The exact integer value of a number text written with a fraction or exponent (or too long for 64
// bits), without going through double: "3.0" and "1e2" are integers, "2.5" is not.
IntegerStatus ExactInteger(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    Decimal d = ParseDecimal(text);
    negative = d.negative;
    magnitude = 0;
    if (d.digits.empty()) {
        return IntegerStatus::Ok;
    }
    if (d.point < static_cast<std::int64_t>(d.digits.size())) {
        return IntegerStatus::NotIntegral;
    }
    if (d.point > 20) {
        return IntegerStatus::TooLarge;
    }
    std::string whole = d.digits + std::string(static_cast<std::size_t>(d.point) - d.digits.size(), '0');
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
    (void)end;
    return error == std::errc{} ? IntegerStatus::Ok : IntegerStatus::TooLarge;
}

// True when an out-of-range float text is too large rather than too small.
bool IsHugeMagnitude(std::string_view text) {
    Decimal d = ParseDecimal(text);
    return !d.digits.empty() && d.point > 0;
}

[[noreturn]] void ThrowOverflow(const FieldPath& at, std::string_view value, const char* typeName) {
    throw OverflowException(at.Describe() + ": " + std::string(value) + " is out of range for " + typeName);
}

template <typename F>
bool SpecialFloat(const Node& node, F& out) {
    if (node.kind != Kind::String) {
        return false;
    }
    if (node.text == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
    } else if (node.text == "Infinity") {
        out = std::numeric_limits<F>::infinity();
    } else if (node.text == "-Infinity") {
        out = -std::numeric_limits<F>::infinity();
    } else {
        return false;
    }
    return true;
}

template <typename F>
F ReadFloating(const Node& node, const JsonNode& view, const FieldPath& at, const char* typeName) {
    F value{};
    switch (node.kind) {
        case Kind::Integer:
            return static_cast<F>(node.integer);
        case Kind::Unsigned:
            return static_cast<F>(node.unsignedValue);
        case Kind::Float: {
            const char* first = node.text.data();
            const char* last = first + node.text.size();
            auto [end, error] = std::from_chars(first, last, value);
            if (error == std::errc::result_out_of_range) {
                if (IsHugeMagnitude(node.text)) {
                    ThrowOverflow(at, node.text, typeName);
                }
                bool negative = !node.text.empty() && node.text[0] == '-';
                return negative ? -F{0} : F{0};
            }
            if (error != std::errc{} || end != last) {
                view.ThrowWrongKind(at, "a number");
            }
            return value;
        }
        default:
            if (SpecialFloat(node, value)) {
                return value;
            }
            view.ThrowWrongKind(at, std::is_same_v<F, float> ? "a number (float)" : "a number (double)");
    }
}

// The mapped integer of a node as sign and magnitude, or an error naming the field.
void ReadIntegerParts(const Node& node, const JsonNode& view, const FieldPath& at, const char* typeName,
                      bool& negative, std::uint64_t& magnitude) {
    switch (node.kind) {
        case Kind::Integer:
            negative = true;
            magnitude = static_cast<std::uint64_t>(-(node.integer + 1)) + 1;  // no overflow for INT64_MIN
            return;
        case Kind::Unsigned:
            negative = false;
            magnitude = node.unsignedValue;
            return;
        case Kind::Float:
            switch (ExactInteger(node.text, negative, magnitude)) {
                case IntegerStatus::Ok:
                    return;
                case IntegerStatus::TooLarge:
                    ThrowOverflow(at, node.text, typeName);
                case IntegerStatus::NotIntegral:
                    throw ArgumentException(at.Describe() + ": expected an integer (" + typeName +
                                            "), found " + node.text);
            }
            break;
        default:
            break;
    }
    std::string expected = std::string("an integer (") + typeName + ")";
    view.ThrowWrongKind(at, expected.c_str());
}

std::string NumberText(const Node& node, bool negative, std::uint64_t magnitude) {
    if (node.kind == Kind::Float) {
        return node.text;
    }
    return (negative ? "-" : "") + std::to_string(magnitude);
}

// The bytes a JSON string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The writer's own branches say nothing about the readers the fuzz harnesses try, yet a harness that writes a
// text back (to see whether a failed read changed what it read into) paid for their coverage counters and
// comparison tracing on every input: the sanitised build leaves them out of the coverage (the sanitizers'
// checks stay). Nothing here calls code of the game.
#if defined(__clang__)
#define ENG_JSON_WRITER_UNCOVERED __attribute__((no_sanitize("coverage")))
#else
#define ENG_JSON_WRITER_UNCOVERED
#endif

// Appends `value` with JSON escapes, replacing bytes that are not valid UTF-8 by U+FFFD.
ENG_JSON_WRITER_UNCOVERED void AppendEscaped(std::string& out, std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    std::size_t n = value.size();
    std::size_t i = 0;
    while (i < n) {
        // A run of printable ASCII that needs no escape goes in at once: most of a text is such a run, and a
        // byte at a time cost the writers of large texts most of their time (one look-up a byte, not four
        // comparisons, which the sanitised build traces each).
        std::size_t plain = i;
        while (plain < n && kPlainAscii[bytes[plain]])
            ++plain;
        if (plain > i) {
            out.append(value.data() + i, plain - i);
            i = plain;
            continue;
        }
        unsigned char c = bytes[i];
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out.push_back(kHex[c >> 4]);
                        out.push_back(kHex[c & 0xF]);
                    } else {
                        out.push_back(static_cast<char>(c));
                    }
            }
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte, per the UTF-8 well-formedness table.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length > 0 && i + length <= n && bytes[i + 1] >= low && bytes[i + 1] <= high;
        for (std::size_t k = 2; valid && k < length; ++k) {
            valid = bytes[i + k] >= 0x80 && bytes[i + k] <= 0xBF;
        }
        if (valid) {
            out.append(value.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
}

template <typename F>
void AppendFloating(std::string& out, F value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 64 characters always suffice for the shortest form
    out.append(buffer, end);
}

}  // namespace

// ---- FieldPath ----

std::string FieldPath::ToString() const {
    std::vector<const FieldPath*> chain;
    for (const FieldPath* p = this; p != nullptr && p->parent != nullptr; p = p->parent) {
        chain.push_back(p);
    }
    std::string result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const FieldPath& step = **it;
        if (step.name != nullptr) {
            if (!result.empty()) {
                result.push_back('.');
            }
            result += step.name;
        } else {
            result += "[" + std::to_string(step.index) + "]";
        }
    }
    return result;
}

std::string FieldPath::Describe() const {
    if (parent == nullptr) {
        return std::string("JSON text for ") + recordType;
    }
    return "JSON field '" + ToString() + "' of " + recordType;
}

// ---- JsonNode ----

bool JsonNode::IsNull() const {
    return node_ != nullptr && AsNode(node_)->kind == Kind::Null;
}
bool JsonNode::IsBool() const {
    return node_ != nullptr && AsNode(node_)->kind == Kind::Bool;
}
bool JsonNode::IsNumber() const {
    if (node_ == nullptr) {
        return false;
    }
    Kind kind = AsNode(node_)->kind;
    return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float;
}
bool JsonNode::IsString() const {
    return node_ != nullptr && AsNode(node_)->kind == Kind::String;
}
bool JsonNode::IsArray() const {
    return node_ != nullptr && AsNode(node_)->kind == Kind::Array;
}
bool JsonNode::IsObject() const {
    return node_ != nullptr && AsNode(node_)->kind == Kind::Object;
}

const char* JsonNode::KindName() const {
    if (node_ == nullptr) {
        return "nothing";
    }
    switch (AsNode(node_)->kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Float:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "nothing";
}

JsonNode JsonNode::Find(std::string_view key) const {
    if (!IsObject()) {
        return JsonNode();
    }
    const Node& object = *AsNode(node_);
    auto it = std::lower_bound(object.keyOrder.begin(), object.keyOrder.end(), key,
                               [&object](std::uint32_t i, std::string_view k) { return object.keys[i] < k; });
    if (it == object.keyOrder.end() || object.keys[*it] != key) {
        return JsonNode();
    }
    return JsonNode(&object.items[*it]);
}

std::size_t JsonNode::Size() const {
    if (IsArray() || IsObject()) {
        return AsNode(node_)->items.size();
    }
    return 0;
}

JsonNode JsonNode::At(std::size_t index) const {
    if (index >= Size()) {
        throw IndexOutOfRangeException("JSON " + std::string(KindName()) + ": index " +
                                       std::to_string(index) + " is past the end (" + std::to_string(Size()) +
                                       " entries)");
    }
    return JsonNode(&AsNode(node_)->items[index]);
}

std::string_view JsonNode::KeyAt(std::size_t index) const {
    if (!IsObject() || index >= Size()) {
        throw IndexOutOfRangeException("JSON " + std::string(KindName()) + ": no member at index " +
                                       std::to_string(index));
    }
    return AsNode(node_)->keys[index];
}

void JsonNode::ThrowWrongKind(const FieldPath& at, const char* expected) const {
    throw ArgumentException(at.Describe() + ": expected " + expected + ", found " + KindName());
}

bool JsonNode::ReadBool(const FieldPath& at) const {
    if (!IsBool()) {
        ThrowWrongKind(at, "a boolean");
    }
    return AsNode(node_)->boolean;
}

std::int64_t JsonNode::ReadInt(const FieldPath& at, std::int64_t min, std::int64_t max,
                               const char* typeName) const {
    if (!IsPresent()) {
        ThrowWrongKind(at, "a number");
    }
    const Node& node = *AsNode(node_);
    bool negative = false;
    std::uint64_t magnitude = 0;
    ReadIntegerParts(node, *this, at, typeName, negative, magnitude);
    constexpr auto kMinMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::int64_t value = 0;
    if (negative && magnitude != 0) {
        if (magnitude > kMinMagnitude) {
            ThrowOverflow(at, NumberText(node, negative, magnitude), typeName);
        }
        value = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                           : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            ThrowOverflow(at, NumberText(node, negative, magnitude), typeName);
        }
        value = static_cast<std::int64_t>(magnitude);
    }
    if (value < min || value > max) {
        ThrowOverflow(at, NumberText(node, negative, magnitude), typeName);
    }
    return value;
}

std::uint64_t JsonNode::ReadUInt(const FieldPath& at, std::uint64_t max, const char* typeName) const {
    if (!IsPresent()) {
        ThrowWrongKind(at, "a number");
    }
    const Node& node = *AsNode(node_);
    bool negative = false;
    std::uint64_t magnitude = 0;
    ReadIntegerParts(node, *this, at, typeName, negative, magnitude);
    if ((negative && magnitude != 0) || magnitude > max) {
        ThrowOverflow(at, NumberText(node, negative, magnitude), typeName);
    }
    return magnitude;
}

float JsonNode::ReadFloat(const FieldPath& at) const {
    if (!IsPresent()) {
        ThrowWrongKind(at, "a number (float)");
    }
    return ReadFloating<float>(*AsNode(node_), *this, at, "float");
}

double JsonNode::ReadDouble(const FieldPath& at) const {
    if (!IsPresent()) {
        ThrowWrongKind(at, "a number (double)");
    }
    return ReadFloating<double>(*AsNode(node_), *this, at, "double");
}

std::string JsonNode::ReadString(const FieldPath& at) const {
    if (!IsString()) {
        ThrowWrongKind(at, "a string");
    }
    return AsNode(node_)->text;
}

// ---- Document ----

struct Document::Impl {
    Node root;
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

JsonNode Document::Root() const {
    return JsonNode(&impl_->root);
}

Document Document::Parse(std::string_view text, std::string_view what) {
    auto impl = std::make_unique<Impl>();
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        body.remove_prefix(3);
    }
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return Document(std::move(impl));  // "no record"
    }
    TreeBuilder builder(impl->root);
    bool ok = nlohmann::json::sax_parse(body.data(), body.data() + body.size(), &builder);
    if (!ok && builder.overflow()) {
        throw OverflowException("JSON text for " + std::string(what) +
                                " has a number out of range: " + builder.error());
    }
    if (!ok) {
        throw ArgumentException("JSON text for " + std::string(what) +
                                " is not valid JSON: " + builder.error());
    }
    return Document(std::move(impl));
}

// ---- Writer ----

ENG_JSON_WRITER_UNCOVERED void Writer::Separate() {
    if (!out_.empty()) {
        char last = out_.back();
        if (last != '{' && last != '[' && last != ':') {
            out_.push_back(',');
        }
    }
}

ENG_JSON_WRITER_UNCOVERED void Writer::BeginObject() {
    Separate();
    out_.push_back('{');
}
ENG_JSON_WRITER_UNCOVERED void Writer::EndObject() {
    out_.push_back('}');
}
ENG_JSON_WRITER_UNCOVERED void Writer::BeginArray() {
    Separate();
    out_.push_back('[');
}
ENG_JSON_WRITER_UNCOVERED void Writer::EndArray() {
    out_.push_back(']');
}

ENG_JSON_WRITER_UNCOVERED void Writer::Key(std::string_view name) {
    Separate();
    out_.push_back('"');
    AppendEscaped(out_, name);
    out_ += "\":";
}

ENG_JSON_WRITER_UNCOVERED void Writer::Null() {
    Separate();
    out_ += "null";
}

ENG_JSON_WRITER_UNCOVERED void Writer::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

ENG_JSON_WRITER_UNCOVERED void Writer::Int(std::int64_t value) {
    Separate();
    out_ += std::to_string(value);
}

ENG_JSON_WRITER_UNCOVERED void Writer::UInt(std::uint64_t value) {
    Separate();
    out_ += std::to_string(value);
}

ENG_JSON_WRITER_UNCOVERED void Writer::Float(float value) {
    if (std::isnan(value)) {
        String("NaN");
    } else if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
    } else if (value == 0.0f && std::signbit(value)) {
        Separate();
        out_ += "-0.0";  // "-0" would be read back as the integer 0 and lose its sign
    } else {
        Separate();
        AppendFloating(out_, value);
    }
}

ENG_JSON_WRITER_UNCOVERED void Writer::Double(double value) {
    if (std::isnan(value)) {
        String("NaN");
    } else if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
    } else if (value == 0.0 && std::signbit(value)) {
        Separate();
        out_ += "-0.0";
    } else {
        Separate();
        AppendFloating(out_, value);
    }
}

ENG_JSON_WRITER_UNCOVERED void Writer::String(std::string_view value) {
    Separate();
    out_.push_back('"');
    AppendEscaped(out_, value);
    out_.push_back('"');
}

}  // namespace eng::Json
