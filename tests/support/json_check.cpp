/*
 * Parses JSON text by recursive descent, with one index into the text that every reading step
 * advances. A Reader reads one value through value(), which dispatches on the next character to
 * object, array, string, a literal or number, and each of these calls value() again for nested
 * items. Any failure records its message and position once, and returns false up through every
 * caller; document() also insists that only blanks follow the value. parseJson runs a Reader and
 * hands out the error, and Json's operator[] looks keys up in the names vector, whose order
 * matches items.
 */
#include "tests/support/json_check.h"

#include <cstring>

namespace support {

namespace {

// Encodes one code of at most 0xFFFF, the range four hex digits can give, in one to three UTF-8
// bytes; e.g. 0xE9 gives 0xC3 then 0xA9.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    // Holds a reference to text, so the text must outlive the Reader; in parseJson it does.
    explicit Reader(const std::string& text) : m_text(text) {}

    std::optional<Json> document() {
        Json v;
        skipBlanks();
        if (!value(v))
            return std::nullopt;
        skipBlanks();
        if (m_at != m_text.size())
            return fail("text after the value");
        return v;
    }

    std::string error;

private:
    // Only the first failure is recorded, and it is the innermost one; e.g. "[1,]" reports "no
    // value at 3", and the array's own false adds nothing.
    std::nullopt_t fail(const std::string& why) {
        if (error.empty())
            error = why + " at " + std::to_string(m_at);
        return std::nullopt;
    }
    bool failed(const std::string& why) {
        fail(why);
        return false;
    }

    // At the end of the text this gives '\0', which falls to number() in value() and fails there
    // with "no value".
    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void skipBlanks() {
        while (m_at < m_text.size() && std::strchr(" \t\r\n", m_text[m_at]))
            ++m_at;
    }
    bool literal(const char* word) {
        const std::size_t n = std::strlen(word);
        // Fails as well when fewer characters remain than the word has, e.g. "tru" at the end of
        // the text.
        if (m_text.compare(m_at, n, word) != 0)
            return failed("unknown literal");
        m_at += n;
        return true;
    }
    bool digits() {
        const std::size_t from = m_at;
        while (peek() >= '0' && peek() <= '9')
            ++m_at;
        // True only when at least one digit was consumed.
        return m_at > from;
    }

    bool value(Json& v) {
        switch (peek()) {
        case '{':
            return object(v);
        case '[':
            return array(v);
        case '"':
            v.kind = Json::Kind::string;
            return string(v.text);
        case 't':
        case 'f':
            v.kind = Json::Kind::boolean;
            v.boolean = peek() == 't';
            return literal(v.boolean ? "true" : "false");
        case 'n':
            v.kind = Json::Kind::null;
            return literal("null");
        default:
            return number(v);
        }
    }

    bool number(Json& v) {
        const std::size_t from = m_at;
        if (peek() == '-')
            ++m_at;
        // A leading 0 takes no further digits, so "012" reads as 0 and document() then fails with
        // "text after the value at 1".
        if (peek() == '0')
            ++m_at;
        else if (!digits())
            return failed("no value");
        if (peek() == '.') {
            ++m_at;
            if (!digits())
                return failed("no digit after the point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!digits())
                return failed("no digit in the exponent");
        }
        v.kind = Json::Kind::number;
        // The number is kept as written, e.g. "-1.5e3", and converted only when Json::number() is
        // called.
        v.text = m_text.substr(from, m_at - from);
        return true;
    }

    bool string(std::string& out) {
        // Called only when the current character is '"', by value() or by object() for a key.
        ++m_at;  // the opening quote
        while (true) {
            if (m_at >= m_text.size())
                return failed("string not closed");
            const auto c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"')
                return true;
            // Raw bytes of 0x80 and above are copied unchanged; only those below 0x20 are refused.
            if (c < 0x20)
                return failed("control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char e = peek();
            ++m_at;
            const char* simple = std::strchr("\"\\/bfnrt", e);
            // The check on e is needed because strchr also finds the terminating zero; the index
            // into the escape letters picks the matching character, e.g. 'n' at index 5 gives
            // '\n'.
            if (e && simple) {
                out += "\"\\/\b\f\n\r\t"[simple - "\"\\/bfnrt"];
            } else if (e == 'u') {
                unsigned code = 0;
                for (int i = 0; i < 4; ++i) {
                    const char h = peek();
                    const char* hex = std::strchr("0123456789abcdef", h | 0x20);
                    if (!h || !hex)
                        return failed("bad \\u escape");
                    code = code * 16 + static_cast<unsigned>(hex - "0123456789abcdef");
                    ++m_at;
                }
                appendUtf8(out, code);
            } else {
                return failed("bad escape");
            }
        }
    }

    bool array(Json& v) {
        v.kind = Json::Kind::array;
        ++m_at;
        skipBlanks();
        // An empty array succeeds at once; otherwise each item must be followed by ',' or ']', so
        // "[1,]" and "[1 2]" both fail.
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        while (true) {
            Json item;
            skipBlanks();
            if (!value(item))
                return false;
            v.items.push_back(std::move(item));
            skipBlanks();
            if (peek() == ']') {
                ++m_at;
                return true;
            }
            if (peek() != ',')
                return failed("expected , or ]");
            ++m_at;
        }
    }

    bool object(Json& v) {
        v.kind = Json::Kind::object;
        ++m_at;
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return true;
        }
        while (true) {
            skipBlanks();
            std::string key;
            if (peek() != '"' || !string(key))
                return failed("expected a key");
            // The duplicate test runs right after the key is read, so {"a":1,"a":2} fails with
            // "key given twice: a at 10", before the second value is looked at.
            for (const std::string& name : v.names)
                if (name == key)
                    return failed("key given twice: " + key);
            skipBlanks();
            if (peek() != ':')
                return failed("expected :");
            ++m_at;
            skipBlanks();
            Json member;
            if (!value(member))
                return false;
            // Names and items are pushed together, so the key at index i belongs to the value at
            // the same index.
            v.names.push_back(key);
            v.items.push_back(std::move(member));
            skipBlanks();
            if (peek() == '}') {
                ++m_at;
                return true;
            }
            if (peek() != ',')
                return failed("expected , or }");
            ++m_at;
        }
    }

    const std::string& m_text;
    std::size_t m_at = 0;
};

}  // namespace

// A linear search over the keys; a missing key, or a value that is not an object, yields one
// shared null value, so lookups can be chained safely past a missing member.
const Json& Json::operator[](const std::string& key) const {
    static const Json none;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == key)
            return items[i];
    return none;
}

std::vector<std::string> Json::keys() const { return names; }

std::optional<Json> parseJson(const std::string& text, std::string* error) {
    Reader r(text);
    std::optional<Json> v = r.document();
    // The error is handed out even on success, where it is empty.
    if (error)
        *error = r.error;
    return v;
}

}  // namespace support
