#include "engine/json/JsonMapping.h"

#include "engine/json/JsonReaders.h"

#include <simdjson.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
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

// An object member's name; `order` is the position of the member that sorts at this place (objects of more
// than kLinearMembers members only: a repeated name keeps its members in document order).
struct MemberName {
    const char* data = nullptr;
    std::uint32_t length = 0;
    std::uint32_t order = 0;

    std::string_view Text() const { return {data, length}; }
};

// Objects this small are searched from their last member back (the last of a repeated name counts), which
// costs less than sorting their names.
constexpr std::uint32_t kLinearMembers = 8;

// One value of a document. Everything it points to lives in its document's arena, so a node owns nothing and
// a document is freed a chunk at a time.
struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    // Kind::Array and Kind::Object: the elements or members; Kind::String and Kind::Float: the text's length.
    std::uint32_t count = 0;
    union {
        // Kind::Integer (negative integers, as two's complement) and Kind::Unsigned (non-negative ones).
        std::uint64_t bits = 0;
        // Kind::Array and Kind::Object: the items (object member values, in document order), an object's
        // member names just before them. Kind::String: the decoded text. Kind::Float: the number as written,
        // so that float and double fields each round the decimal text once, and integers beyond 64 bits are
        // still seen exactly.
        const void* ref;
    };

    std::string_view Text() const { return {static_cast<const char*>(ref), count}; }
    const Node* Items() const { return static_cast<const Node*>(ref); }
    const MemberName* Names() const { return reinterpret_cast<const MemberName*>(Items()) - count; }
    std::int64_t Integer() const { return static_cast<std::int64_t>(bits); }
};
static_assert(std::is_trivially_destructible_v<Node> && std::is_trivially_destructible_v<MemberName>);

const Node* AsNode(const void* p) {
    return static_cast<const Node*>(p);
}

// The value of an object's member by name, the last one when a name repeats; null when absent.
const Node* FindMember(const Node& object, std::string_view key) {
    const MemberName* names = object.Names();
    if (object.count <= kLinearMembers) {
        for (std::uint32_t i = object.count; i-- > 0;) {
            if (names[i].Text() == key) {
                return &object.Items()[i];
            }
        }
        return nullptr;
    }
    // The sorted positions: of a run of equal names, the last is the last in the document.
    std::uint32_t low = 0;
    std::uint32_t high = object.count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (names[names[middle].order].Text() <= key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == 0 || names[names[low - 1].order].Text() != key) {
        return nullptr;
    }
    return &object.Items()[names[low - 1].order];
}

// The memory of a document's nodes, names and texts: chunks that never move, freed together.
class Arena {
public:
    explicit Arena(std::size_t textSize) : next_(std::clamp<std::size_t>(textSize * 2, 1024, kMaxChunk)) {}

    template <typename T>
    T* Copy(const T* first, std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (count == 0) {
            return nullptr;
        }
        T* to = static_cast<T*>(Allocate(count * sizeof(T), alignof(T)));
        std::memcpy(to, first, count * sizeof(T));
        return to;
    }
    // An object's member names followed by its values, in one piece; the values' address.
    const Node* CopyMembers(const MemberName* names, const Node* values, std::size_t count) {
        static_assert(sizeof(MemberName) % alignof(Node) == 0);
        if (count == 0) {
            return nullptr;
        }
        auto* block =
            static_cast<std::byte*>(Allocate(count * (sizeof(MemberName) + sizeof(Node)), alignof(Node)));
        std::memcpy(block, names, count * sizeof(MemberName));
        std::memcpy(block + count * sizeof(MemberName), values, count * sizeof(Node));
        return reinterpret_cast<const Node*>(block + count * sizeof(MemberName));
    }

private:
    static constexpr std::size_t kMaxChunk = std::size_t{8} << 20;

    void* Allocate(std::size_t bytes, std::size_t align) {
        std::size_t at = (used_ + align - 1) & ~(align - 1);
        if (chunks_.empty() || at + bytes > capacity_) {
            capacity_ = std::max(bytes, next_);
            next_ = std::min(next_ * 2, kMaxChunk);
            chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
            at = 0;
        }
        used_ = at + bytes;
        return chunks_.back().get() + at;
    }

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::size_t next_;
};

struct OpenContainer {
    std::size_t firstItem;
    std::size_t firstKey;
    Kind kind;
};

// The stacks of the open containers' values and names, which a thread keeps from one text to the next so
// that a large document does not grow them anew.
struct AssemblerStacks {
    std::vector<Node> items;
    std::vector<MemberName> keys;
    std::vector<OpenContainer> open;
    bool busy = false;

    void Clear() {
        // What a very large document needed is not kept for ever.
        constexpr std::size_t kKeptItems = std::size_t{1} << 20;
        if (items.capacity() > kKeptItems) {
            items = {};
        }
        if (keys.capacity() > kKeptItems) {
            keys = {};
        }
        items.clear();
        keys.clear();
        open.clear();
    }
};

// Builds the tree from a reader's events. The values of the open containers wait on one stack, and a
// container that closes moves its own to the arena in one piece.
class Assembler {
public:
    explicit Assembler(Arena& arena) : arena_(arena) {
        thread_local AssemblerStacks threadStacks;
        if (!threadStacks.busy) {
            stacks_ = &threadStacks;
            stacks_->busy = true;
        }
        stacks_->Clear();
    }
    ~Assembler() {
        stacks_->Clear();
        stacks_->busy = false;
    }
    Assembler(const Assembler&) = delete;
    Assembler& operator=(const Assembler&) = delete;

    bool Null() { return Add(Node{}); }
    bool Bool(bool value) {
        Node node;
        node.kind = Kind::Bool;
        node.boolean = value;
        return Add(node);
    }
    bool Integer(std::int64_t value) {
        Node node;
        if (value < 0) {
            node.kind = Kind::Integer;
            node.bits = static_cast<std::uint64_t>(value);
        } else {
            node.kind = Kind::Unsigned;
            node.bits = static_cast<std::uint64_t>(value);
        }
        return Add(node);
    }
    bool Unsigned(std::uint64_t value) {
        Node node;
        node.kind = Kind::Unsigned;
        node.bits = value;
        return Add(node);
    }
    bool Float(std::string_view written) { return AddText(Kind::Float, written); }
    bool String(std::string_view value) { return AddText(Kind::String, value); }
    bool Key(std::string_view name) {
        if (!FitsCount(name.size())) {
            return false;
        }
        stacks_->keys.push_back(
            {arena_.Copy(name.data(), name.size()), static_cast<std::uint32_t>(name.size()), 0});
        return true;
    }
    bool Open(Kind kind) {
        if (stacks_->open.size() >= kMaxDepth) {
            error_ = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        stacks_->open.push_back({stacks_->items.size(), stacks_->keys.size(), kind});
        return true;
    }
    bool Close() {
        std::vector<Node>& items = stacks_->items;
        std::vector<MemberName>& keys = stacks_->keys;
        std::vector<OpenContainer>& open = stacks_->open;
        const OpenContainer frame = open.back();
        open.pop_back();
        const std::size_t count = items.size() - frame.firstItem;
        if (!FitsCount(count)) {
            return false;
        }
        Node node;
        node.kind = frame.kind;
        node.count = static_cast<std::uint32_t>(count);
        if (frame.kind == Kind::Object) {
            MemberName* names = keys.data() + frame.firstKey;
            if (count > kLinearMembers) {
                SortOrder(names, node.count);
            }
            node.ref = arena_.CopyMembers(names, items.data() + frame.firstItem, count);
            keys.resize(frame.firstKey);
        } else {
            node.ref = arena_.Copy(items.data() + frame.firstItem, count);
        }
        items.resize(frame.firstItem);
        return Add(node);
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    const std::string& error() const { return error_; }
    const Node& root() const { return root_; }

private:
    bool FitsCount(std::size_t count) {
        if (count > std::numeric_limits<std::uint32_t>::max()) {
            return Fail("a text or container of more than 4294967295 entries");
        }
        return true;
    }
    bool Add(const Node& node) {
        if (stacks_->open.empty()) {
            root_ = node;
        } else {
            stacks_->items.push_back(node);
        }
        return true;
    }
    bool AddText(Kind kind, std::string_view text) {
        if (!FitsCount(text.size())) {
            return false;
        }
        Node node;
        node.kind = kind;
        node.count = static_cast<std::uint32_t>(text.size());
        node.ref = text.empty() ? "" : arena_.Copy(text.data(), text.size());
        return Add(node);
    }
    static void SortOrder(MemberName* keys, std::uint32_t count) {
        std::vector<std::uint32_t> order(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [keys](std::uint32_t a, std::uint32_t b) {
            return keys[a].Text() < keys[b].Text();
        });
        for (std::uint32_t i = 0; i < count; ++i) {
            keys[i].order = order[i];
        }
    }

    Arena& arena_;
    AssemblerStacks ownStacks_;  // when this thread's stacks serve another assembler
    AssemblerStacks* stacks_ = &ownStacks_;
    Node root_;
    std::string error_;
};

// The reference reader: nlohmann's parser, whose messages name what is wrong and where. It reads every text
// the fast reader leaves to it, so what a text means and every message about it come from here. The
// callbacks stay functions of their own: the fuzz build leaves the library's parser, which calls them, out
// of its coverage (fuzz/coverage-ignore.txt), and what it inlined would be left out with it.
class ReferenceReader {
public:
    using json = nlohmann::json;

    explicit ReferenceReader(Assembler& out) : out_(out) {}

    [[gnu::noinline]] bool null() { return out_.Null(); }
    [[gnu::noinline]] bool boolean(bool value) { return out_.Bool(value); }
    [[gnu::noinline]] bool number_integer(json::number_integer_t value) { return out_.Integer(value); }
    [[gnu::noinline]] bool number_unsigned(json::number_unsigned_t value) { return out_.Unsigned(value); }
    [[gnu::noinline]] bool number_float(json::number_float_t /*rounded*/, const json::string_t& written) {
        return out_.Float(written);
    }
    [[gnu::noinline]] bool string(json::string_t& value) { return out_.String(value); }
    // JSON text has no binary values.
    [[gnu::noinline]] bool binary(json::binary_t& /*value*/) { return false; }
    [[gnu::noinline]] bool start_object(std::size_t /*elements*/) { return out_.Open(Kind::Object); }
    [[gnu::noinline]] bool key(json::string_t& name) { return out_.Key(name); }
    [[gnu::noinline]] bool end_object() { return out_.Close(); }
    [[gnu::noinline]] bool start_array(std::size_t /*elements*/) { return out_.Open(Kind::Array); }
    [[gnu::noinline]] bool end_array() { return out_.Close(); }
    [[gnu::noinline]] bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                                       const nlohmann::detail::exception& error) {
        // The parser refuses numbers beyond double range itself; that is an overflow, not a syntax error.
        overflow_ = error.id == kParserNumberOverflow;
        return out_.Fail(error.what());
    }

    bool overflow() const { return overflow_; }

private:
    Assembler& out_;
    bool overflow_ = false;
};

// The fast reader: simdjson's on-demand parser. It reads what it can vouch for and leaves every other text
// to the reference reader (false): a text that is not JSON, a number it would have to round or that is
// beyond double range, a nesting too deep. Numbers are taken from their written text by JSON's grammar with
// the reference reader's rules: an integer that fits 64 bits is one, anything else keeps its text.
class FastReader {
public:
    explicit FastReader(Assembler& out) : out_(out) {}

    bool Read(std::string_view body) {
        State& state = ThreadState();
        const bool ok = ReadWith(state, body);
        // What a very large text needed (the copy and the parser's own buffers) is not kept for ever.
        constexpr std::size_t kKeptBytes = std::size_t{16} << 20;
        if (state.capacity > kKeptBytes) {
            state.parser = simdjson::ondemand::parser();
            state.buffer.reset();
            state.capacity = 0;
        }
        return ok;
    }

private:
    struct State {
        simdjson::ondemand::parser parser;
        std::unique_ptr<char[]> buffer;
        std::size_t capacity = 0;
    };

    bool ReadWith(State& state, std::string_view body) {
        if (state.capacity < body.size() + simdjson::SIMDJSON_PADDING) {
            state.capacity = body.size() + simdjson::SIMDJSON_PADDING;
            state.buffer = std::make_unique_for_overwrite<char[]>(state.capacity);
        }
        std::memcpy(state.buffer.get(), body.data(), body.size());
        std::memset(state.buffer.get() + body.size(), 0, simdjson::SIMDJSON_PADDING);
        simdjson::ondemand::document document;
        if (state.parser.iterate(state.buffer.get(), body.size(), state.capacity).get(document)) {
            return false;
        }
        simdjson::ondemand::value root;
        if (document.get_value().get(root) || !Value(root)) {
            return false;
        }
        // Anything after the value is not JSON.
        const char* at = nullptr;
        return document.current_location().get(at) == simdjson::OUT_OF_BOUNDS;
    }
    // Each thread that reads (the main thread and the workers) keeps its parser and buffer between texts.
    static State& ThreadState() {
        thread_local State state;
        return state;
    }

    bool Value(simdjson::ondemand::value value) {
        simdjson::ondemand::json_type type{};
        if (value.type().get(type)) {
            return false;
        }
        switch (type) {
            case simdjson::ondemand::json_type::array: {
                simdjson::ondemand::array array;
                if (value.get_array().get(array) || !out_.Open(Kind::Array)) {
                    return false;
                }
                for (auto element : array) {
                    simdjson::ondemand::value item;
                    if (element.get(item) || !Value(item)) {
                        return false;
                    }
                }
                return out_.Close();
            }
            case simdjson::ondemand::json_type::object: {
                simdjson::ondemand::object object;
                if (value.get_object().get(object) || !out_.Open(Kind::Object)) {
                    return false;
                }
                for (auto member : object) {
                    simdjson::ondemand::field field;
                    std::string_view name;
                    if (std::move(member).get(field) || field.unescaped_key().get(name) || !out_.Key(name) ||
                        !Value(field.value())) {
                        return false;
                    }
                }
                return out_.Close();
            }
            case simdjson::ondemand::json_type::number:
                return Number(value.raw_json_token());
            case simdjson::ondemand::json_type::string: {
                std::string_view text;
                return !value.get_string().get(text) && out_.String(text);
            }
            case simdjson::ondemand::json_type::boolean: {
                bool flag = false;
                return !value.get_bool().get(flag) && out_.Bool(flag);
            }
            case simdjson::ondemand::json_type::null: {
                bool isNull = false;
                return !value.is_null().get(isNull) && isNull && out_.Null();
            }
        }
        return false;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // A number token (the parser's token runs on to the next structural character, spaces included).
    bool Number(std::string_view token) {
        while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' ||
                                  token.back() == '\r')) {
            token.remove_suffix(1);
        }
        const std::size_t n = token.size();
        std::size_t i = 0;
        const bool negative = i < n && token[i] == '-';
        if (negative) {
            ++i;
        }
        const std::size_t digitsStart = i;
        if (i < n && token[i] == '0') {
            ++i;
        } else if (i < n && token[i] >= '1' && token[i] <= '9') {
            while (i < n && IsDigit(token[i])) {
                ++i;
            }
        } else {
            return false;
        }
        const std::size_t digitsEnd = i;
        // One digit or more, as a fraction and an exponent need.
        const auto digits = [&] {
            if (i == n || !IsDigit(token[i])) {
                return false;
            }
            while (i < n && IsDigit(token[i])) {
                ++i;
            }
            return true;
        };
        bool written = false;  // with a fraction or an exponent
        if (i < n && token[i] == '.') {
            ++i;
            if (!digits()) {
                return false;
            }
            written = true;
        }
        if (i < n && (token[i] == 'e' || token[i] == 'E')) {
            ++i;
            if (i < n && (token[i] == '+' || token[i] == '-')) {
                ++i;
            }
            if (!digits()) {
                return false;
            }
            written = true;
        }
        if (i != n) {
            return false;
        }
        if (!written && digitsEnd - digitsStart <= 20) {
            std::uint64_t magnitude = 0;
            bool fits = true;
            for (std::size_t k = digitsStart; k < digitsEnd && fits; ++k) {
                const auto digit = static_cast<std::uint64_t>(token[k] - '0');
                fits = magnitude <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
                magnitude = magnitude * 10 + digit;
            }
            constexpr auto kMinMagnitude =
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
            if (fits && !negative) {
                return out_.Unsigned(magnitude);
            }
            if (fits && magnitude <= kMinMagnitude) {
                return out_.Integer(magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                               : -static_cast<std::int64_t>(magnitude));
            }
        }
        // Kept as written; a value beyond double range (or too small for one) is for the reference reader,
        // whose rounding and whose message decide.
        double value = 0.0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + n, value);
        if (error != std::errc{} || end != token.data() + n || !std::isfinite(value)) {
            return false;
        }
        return out_.Float(token);
    }

    Assembler& out_;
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
    const std::string_view text = node.Text();
    if (text == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
    } else if (text == "Infinity") {
        out = std::numeric_limits<F>::infinity();
    } else if (text == "-Infinity") {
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
            return static_cast<F>(node.Integer());
        case Kind::Unsigned:
            return static_cast<F>(node.bits);
        case Kind::Float: {
            const std::string_view text = node.Text();
            const char* first = text.data();
            const char* last = first + text.size();
            auto [end, error] = std::from_chars(first, last, value);
            if (error == std::errc::result_out_of_range) {
                if (IsHugeMagnitude(text)) {
                    ThrowOverflow(at, text, typeName);
                }
                bool negative = !text.empty() && text[0] == '-';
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
            magnitude = static_cast<std::uint64_t>(-(node.Integer() + 1)) + 1;  // no overflow for INT64_MIN
            return;
        case Kind::Unsigned:
            negative = false;
            magnitude = node.bits;
            return;
        case Kind::Float:
            switch (ExactInteger(node.Text(), negative, magnitude)) {
                case IntegerStatus::Ok:
                    return;
                case IntegerStatus::TooLarge:
                    ThrowOverflow(at, node.Text(), typeName);
                case IntegerStatus::NotIntegral:
                    throw ArgumentException(at.Describe() + ": expected an integer (" + typeName +
                                            "), found " + std::string(node.Text()));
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
        return std::string(node.Text());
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
    const Node* member = FindMember(*AsNode(node_), key);
    return member != nullptr ? JsonNode(member) : JsonNode();
}

std::size_t JsonNode::Size() const {
    if (IsArray() || IsObject()) {
        return AsNode(node_)->count;
    }
    return 0;
}

JsonNode JsonNode::At(std::size_t index) const {
    if (index >= Size()) {
        throw IndexOutOfRangeException("JSON " + std::string(KindName()) + ": index " +
                                       std::to_string(index) + " is past the end (" + std::to_string(Size()) +
                                       " entries)");
    }
    return JsonNode(&AsNode(node_)->Items()[index]);
}

std::string_view JsonNode::KeyAt(std::size_t index) const {
    if (!IsObject() || index >= Size()) {
        throw IndexOutOfRangeException("JSON " + std::string(KindName()) + ": no member at index " +
                                       std::to_string(index));
    }
    return AsNode(node_)->Names()[index].Text();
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
    // Most numbers of a document: a small non-negative integer within the field's range.
    if (node.kind == Kind::Unsigned && max >= 0 && node.bits <= static_cast<std::uint64_t>(max) &&
        static_cast<std::int64_t>(node.bits) >= min) {
        return static_cast<std::int64_t>(node.bits);
    }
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
    return std::string(AsNode(node_)->Text());
}

// ---- Document ----

struct Document::Impl {
    explicit Impl(std::size_t textSize) : arena(textSize) {}

    Arena arena;
    Node root;
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

JsonNode Document::Root() const {
    return JsonNode(&impl_->root);
}

namespace {

// Whether the fast reader may read a text: one whose value is an object or an array (a bare value at the top
// is rare and mostly a mistake, whose message the reference reader gives).
bool FastReaderTakes(std::string_view body) {
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
}

}  // namespace

Document Document::Parse(std::string_view text, std::string_view what) {
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        body.remove_prefix(3);
    }
    auto impl = std::make_unique<Impl>(body.size());
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return Document(std::move(impl));  // "no record"
    }
    if (FastReaderTakes(body)) {
        Assembler fast(impl->arena);
        if (FastReader(fast).Read(body)) {
            impl->root = fast.root();
            return Document(std::move(impl));
        }
        impl = std::make_unique<Impl>(body.size());
    }
    Assembler tree(impl->arena);
    ReferenceReader reader(tree);
    bool ok = nlohmann::json::sax_parse(body.data(), body.data() + body.size(), &reader);
    if (!ok && reader.overflow()) {
        throw OverflowException("JSON text for " + std::string(what) +
                                " has a number out of range: " + tree.error());
    }
    if (!ok) {
        throw ArgumentException("JSON text for " + std::string(what) + " is not valid JSON: " + tree.error());
    }
    impl->root = tree.root();
    return Document(std::move(impl));
}

// ---- The readers side by side ----

namespace {

void AppendListing(std::string& out, const Node& node) {
    switch (node.kind) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += node.boolean ? "true" : "false";
            return;
        case Kind::Integer:
            out += "i" + std::to_string(node.Integer());
            return;
        case Kind::Unsigned:
            out += "u" + std::to_string(node.bits);
            return;
        case Kind::Float:
        case Kind::String:
            out += node.kind == Kind::Float ? "f" : "s";
            out += std::to_string(node.count) + ":";
            out += node.Text();
            return;
        case Kind::Array:
            out += "[";
            for (std::uint32_t i = 0; i < node.count; ++i) {
                out += i > 0 ? "," : "";
                AppendListing(out, node.Items()[i]);
            }
            out += "]";
            return;
        case Kind::Object: {
            out += "{";
            for (std::uint32_t i = 0; i < node.count; ++i) {
                const std::string_view name = node.Names()[i].Text();
                out += (i > 0 ? "," : "") + std::to_string(name.size()) + ":";
                out += name;
                out += "=";
                AppendListing(out, node.Items()[i]);
            }
            out += "|";
            for (std::uint32_t i = 0; i < node.count; ++i) {
                const Node* found = FindMember(node, node.Names()[i].Text());
                out += (i > 0 ? "," : "") + std::to_string(found - node.Items());
            }
            out += "}";
            return;
        }
    }
}

}  // namespace

namespace Readers {

std::optional<std::string> FastListing(std::string_view text) {
    if (!FastReaderTakes(text)) {
        return std::nullopt;
    }
    Arena arena(text.size());
    Assembler tree(arena);
    if (!FastReader(tree).Read(text)) {
        return std::nullopt;
    }
    std::string out;
    AppendListing(out, tree.root());
    return out;
}

std::string ReferenceListing(std::string_view text) {
    Arena arena(text.size());
    Assembler tree(arena);
    ReferenceReader reader(tree);
    if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader)) {
        return "error: " + tree.error();
    }
    std::string out;
    AppendListing(out, tree.root());
    return out;
}

}  // namespace Readers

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
