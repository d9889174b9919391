/*
 * Parses a JSON text into a tree of values in one forward pass, and writes strings back out in
 * JSON form. ReadJson checks the size, then runs a Reader whose methods call each other down the
 * grammar, all moving one shared position through the text. Any fault is thrown as a Stop from
 * where it is found and turned into a returned JsonError by ReadJson. Limits on bytes, nesting and
 * number of values bound the work that a text can cause. Numbers stay as text in the tree until
 * Unsigned converts them.
 */
#include "fakeclient/model/json_reader.h"

#include <cstdio>
#include <string>

#include "client/utf8_text.h"

namespace AolAutomation::FakeClient {

namespace {

// Reading stops at the first fault; the fault is thrown no further than ReadJson.
struct Stop {
    JsonError error;
};

// Serves one document, since the position and the value count are never reset. The methods for
// objects, arrays and strings expect to stand on the opening character, and each leaves the
// position just past what it read.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // A document is exactly one value with optional white space around it, so an empty text fails
    // in Value.
    JsonValue Document() {
        SkipSpace();
        JsonValue value = Value(0);
        SkipSpace();
        if (at_ < text_.size()) Fail("more text after the document's end");
        return value;
    }

  private:
    [[noreturn]] void Fail(const std::string& message) const { FailAt(Here(), message); }
    [[noreturn]] static void FailAt(const JsonPosition& at, const std::string& message) {
        throw Stop{{at, message}};
    }

    JsonPosition Here() const { return {at_, line_, at_ - lineStart_ + 1}; }

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return text_[at_]; }

    // Moves one byte and keeps the line count in step, so reading should go forward only through
    // here. The caller must have checked that the text has not ended.
    void Advance() {
        if (text_[at_] == '\n') {
            ++line_;
            lineStart_ = at_ + 1;
        }
        ++at_;
    }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            Advance();
    }

    void Expect(char c, const char* what) {
        if (AtEnd()) Fail(std::string("the text ends where ") + what + " was expected");
        if (Peek() != c) Fail(std::string(what) + " expected");
        Advance();
    }

    // `misspelt` is the whole message, so no text is put together here.
    void Word(std::string_view word, const char* misspelt) {
        // What follows the word is left to the caller: "truex" reads as true, and the x then fails
        // as unexpected text.
        for (const char c : word) {
            if (AtEnd() || Peek() != c) Fail(misspelt);
            Advance();
        }
    }

    JsonValue Value(std::size_t depth) {
        if (AtEnd()) Fail("the text ends where a value was expected");
        // Containers count as well as their contents, but member names do not: [1,2] is three
        // values.
        if (++values_ > kMostJsonValues) Fail("more than " + std::to_string(kMostJsonValues) + " values");
        JsonValue value;
        // Taken before anything is consumed, so the position is that of the value's first
        // character.
        value.at = Here();
        switch (Peek()) {
            case '{':
                value.value = Object(depth + 1);
                break;
            case '[':
                value.value = Array(depth + 1);
                break;
            case '"':
                value.value = String();
                break;
            case 't':
                Word("true", "\"true\" misspelt");
                value.value = true;
                break;
            case 'f':
                Word("false", "\"false\" misspelt");
                value.value = false;
                break;
            case 'n':
                Word("null", "\"null\" misspelt");
                value.value = nullptr;
                break;
            default:
                value.value = Number();
                break;
        }
        return value;
    }

    void Nest(std::size_t depth) const {
        // Object and Array check this before they recurse, which bounds the use of the call stack.
        // The outermost container is level 1.
        if (depth > kMostJsonDepth) Fail("nested deeper than " + std::to_string(kMostJsonDepth) + " levels");
    }

    JsonObject Object(std::size_t depth) {
        Nest(depth);
        Advance();
        JsonObject object;
        SkipSpace();
        // The empty object is handled only here, so a comma must be followed by another member:
        // {"a":1,} fails.
        if (!AtEnd() && Peek() == '}') {
            Advance();
            return object;
        }
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail("the text ends inside an object");
            if (Peek() != '"') Fail("a member's name in double quotes expected");
            std::string name = String();
            SkipSpace();
            Expect(':', "':' after the member's name");
            SkipSpace();
            JsonValue value = Value(depth);
            // Members keep their order, and repeated names are all kept.
            object.push_back(JsonMember{std::move(name), std::move(value)});
            SkipSpace();
            if (AtEnd()) Fail("the text ends inside an object");
            if (Peek() == '}') {
                Advance();
                return object;
            }
            Expect(',', "',' or '}' after an object's member");
        }
    }

    JsonArray Array(std::size_t depth) {
        Nest(depth);
        Advance();
        JsonArray array;
        SkipSpace();
        if (!AtEnd() && Peek() == ']') {
            Advance();
            return array;
        }
        for (;;) {
            SkipSpace();
            // A trailing comma, as in [1,], brings Value to the "]", which fails in Number as "a
            // value expected".
            array.push_back(Value(depth));
            SkipSpace();
            if (AtEnd()) Fail("the text ends inside an array");
            if (Peek() == ']') {
                Advance();
                return array;
            }
            Expect(',', "',' or ']' after an array's element");
        }
    }

    unsigned Hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            if (AtEnd()) Fail("the text ends inside a \\u escape");
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("four hexadecimal digits expected after \\u");
            }
            // Each digit shifts the earlier ones up four bits: "00E9" gives 0, 0, 14, then 14 * 16
            // + 9 = 233.
            code = code * 16 + digit;
            Advance();
        }
        return code;
    }

    // The code point in UTF-8, through the library's one encoder (a code past U+FFFF as its surrogate pair).
    static void PutUtf8(std::string& out, unsigned code) {
        std::u16string units;
        if (code >= 0x10000) {
            // For U+1F600, above is 0xF600; its upper bits give 0xD83D and its lower ten bits
            // 0xDE00.
            const unsigned above = code - 0x10000;
            units += static_cast<char16_t>(0xD800 + (above >> 10));
            units += static_cast<char16_t>(0xDC00 + (above & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
        out += ToUtf8(units);
    }

    // A lone surrogate stands for nothing: it reads as U+FFFD.
    unsigned Escaped() {
        unsigned code = Hex4();
        // A high surrogate counts only with a low one escaped right after it. 0xD83D and 0xDE00
        // give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (code >= 0xD800 && code < 0xDC00 && at_ + 1 < text_.size() && text_[at_] == '\\' &&
            text_[at_ + 1] == 'u') {
            const std::size_t back = at_;
            const std::size_t backLine = line_, backStart = lineStart_;
            Advance();
            Advance();
            const unsigned low = Hex4();
            if (low >= 0xDC00 && low < 0xE000) return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            at_ = back;
            line_ = backLine;
            lineStart_ = backStart;
        }
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
        return code;
    }

    std::string String() {
        Advance();
        std::string out;
        for (;;) {
            if (AtEnd()) Fail("the text ends inside a string");
            const char c = Peek();
            if (c == '"') {
                Advance();
                return out;
            }
            // Without the cast, bytes of 0x80 and above would be negative where char is signed,
            // and UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
            if (c != '\\') {
                out += c;
                Advance();
                continue;
            }
            Advance();
            if (AtEnd()) Fail("the text ends inside an escape");
            // Noted before moving on, so that an unknown escape is reported at its letter.
            const JsonPosition letter = Here();
            const char e = Peek();
            Advance();
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    PutUtf8(out, Escaped());
                    break;
                default:
                    FailAt(letter, "an unknown escape");
            }
        }
    }

    bool Digits() {
        const std::size_t start = at_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
            Advance();
        return at_ > start;
    }

    JsonValue::Number Number() {
        const std::size_t start = at_;
        if (!AtEnd() && Peek() == '-') Advance();
        if (AtEnd() || Peek() < '0' || Peek() > '9') Fail("a value expected");
        // A leading zero stands alone: "012" ends as the number 0, and the caller then fails at
        // the 1.
        if (Peek() == '0') {
            Advance();
        } else {
            Digits();
        }
        if (!AtEnd() && Peek() == '.') {
            Advance();
            if (!Digits()) Fail("digits expected after the decimal point");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            Advance();
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) Advance();
            if (!Digits()) Fail("digits expected in the exponent");
        }
        // The digits are kept as written, so nothing is rounded or overflows here.
        return {std::string(text_.substr(start, at_ - start))};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t lineStart_ = 0;
    std::size_t values_ = 0;
};

}  // namespace

std::string PositionText(const JsonPosition& position) {
    return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column);
}

const JsonValue* JsonValue::Member(std::string_view name) const {
    const JsonObject* object = Object();
    if (object == nullptr) return nullptr;
    // The first member wins when a name is repeated. The pointer leads into this value and lasts
    // only as long as the object is unchanged.
    for (const auto& [key, member] : *object) {
        if (key == name) return &member;
    }
    return nullptr;
}

std::optional<std::uint32_t> JsonValue::Unsigned() const {
    const Number* number = std::get_if<Number>(&value);
    // 4294967295 has ten digits, so longer texts cannot fit, and ten digits cannot overflow the
    // 64-bit sum. A sign, a point or an exponent is refused below, so "1e3" gives nothing.
    if (number == nullptr || number->text.empty() || number->text.size() > 10) return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : number->text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

std::variant<JsonValue, JsonError> ReadJson(std::string_view text) {
    if (text.size() > kMostJsonBytes) {
        // The error points at the first byte past the limit, so the lines up to there are counted
        // without parsing.
        JsonPosition at{kMostJsonBytes, 1, 1};
        for (std::size_t i = 0; i < kMostJsonBytes; ++i) {
            at.column = text[i] == '\n' ? 1 : at.column + 1;
            if (text[i] == '\n') ++at.line;
        }
        return JsonError{at, "larger than " + std::to_string(kMostJsonBytes) + " bytes (" +
                                 std::to_string(text.size()) + ")"};
    }
    try {
        return Reader(text).Document();
    } catch (const Stop& stop) {
        return stop.error;
    }
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace AolAutomation::FakeClient
