#include "touchcfg/json_text.h"

#include <cstdio>

namespace touchcfg {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (u < 0x20 || u >= 0x80) {
            // Paths and lines come in the ANSI code page: bytes above 127 are no UTF-8, so
            // each goes as its own code point and the object stays valid JSON.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonArray(const std::vector<std::string>& values) {
    std::string out = "[";
    for (const std::string& v : values)
        out += (out.size() > 1 ? "," : "") + v;
    return out + "]";
}

JsonObject& JsonObject::raw(const std::string& key, const std::string& json) {
    if (!m_members.empty())
        m_members += ',';
    m_members += jsonString(key) + ":" + json;
    return *this;
}

JsonObject& JsonObject::text(const std::string& key, const std::string& value) {
    return raw(key, jsonString(value));
}

JsonObject& JsonObject::number(const std::string& key, long value) {
    return raw(key, std::to_string(value));
}

JsonObject& JsonObject::boolean(const std::string& key, bool value) {
    return raw(key, value ? "true" : "false");
}

}  // namespace touchcfg
