#pragma once
// A strict JSON reader for the tests of programs that print JSON: the grammar of RFC 8259
// and nothing more (no trailing comma, no single quotes, no control character in a string,
// no leading zero), one value filling the whole text, and no key given twice in an object.
#include <optional>
#include <string>
#include <vector>

namespace support {

struct Json {
    enum class Kind { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool boolean = false;
    std::string text;  // a string's value; a number as written
    std::vector<Json> items;          // an array's values, or an object's in the order written
    std::vector<std::string> names;  // an object's keys, beside their values in items

    // The member's value; a null value when there is none.
    const Json& operator[](const std::string& key) const;
    std::vector<std::string> keys() const;
    long number() const { return std::stol(text); }
};

// The value the text holds, or none with `error` saying where the grammar broke.
std::optional<Json> parseJson(const std::string& text, std::string* error = nullptr);

}  // namespace support
