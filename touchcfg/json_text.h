#pragma once
// The one JSON object of a run with --json: keys in the order they are added, texts
// escaped as the JSON grammar asks, on one line.
#include <string>
#include <vector>

namespace touchcfg {

// A text as a JSON string, quotes included.
std::string jsonString(const std::string& text);
// Values that are JSON already, as an array.
std::string jsonArray(const std::vector<std::string>& values);

class JsonObject {
public:
    JsonObject& text(const std::string& key, const std::string& value);
    JsonObject& number(const std::string& key, long value);
    JsonObject& boolean(const std::string& key, bool value);
    JsonObject& raw(const std::string& key, const std::string& json);
    std::string str() const { return "{" + m_members + "}"; }

private:
    std::string m_members;
};

}  // namespace touchcfg
