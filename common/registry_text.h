#pragma once
// Text values of the registry, written, removed and read with a log line each; a failure
// beeps as a refused action does.
#include <string>

#include "platform/host.h"

// 500 Hz for 500 ms: a refused action or a failed registry call.
void refusedBeep();

void setRegKeySz(platform::RegRoot root, const std::string& key, const std::string& name,
                 const std::string& text);
void rmRegKeySz(platform::RegRoot root, const std::string& key, const std::string& name);
// 0 read, 1 the key cannot be opened, 2 the value cannot be read; out holds at most 127
// characters.
int qryRegKeySz(platform::RegRoot root, const std::string& key, const std::string& name,
                std::string& out);
