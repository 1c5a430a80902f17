/*
 * Builds controller banks for tests and reads back, from the fake padlink's journal, what was
 * written to each controller. written() picks the journal lines that begin with the "WriteTP <pid>
 * " prefix; commands() turns each of those lines' hex back into bytes and names the known command
 * they begin with; sent() pairs the two lists by index and returns the latest line for a command
 * name. Nothing is read until plugIn has created the padlink.
 */
#include "tests/support/terminal.h"

#include <cstdio>
#include <cstring>

namespace support {

namespace {

std::string writePrefix(int pid) {
    char prefix[32];
    // The pid is printed in lowercase hex with no 0x, e.g. 0xA000 gives "WriteTP a000 ", the
    // prefix that the padlink's journal lines are filtered by.
    std::snprintf(prefix, sizeof prefix, "WriteTP %x ", pid);
    return prefix;
}

}  // namespace

sim::Bank bankOf(std::initializer_list<int> pids) {
    sim::Bank bank;
    for (int pid : pids)
        bank.push_back(sim::defaultController(pid));
    return bank;
}

sim::Bank demoPair() {
    sim::Controller a = sim::defaultController(0xA000);
    a.version = {{3, 9, 5}};
    a.settings = {{3, 17, 61, 9, 0, 29, 201, 7}};
    a.suspend = 1;
    a.startup = 12;
    a.edgeMask = 0x0B;
    a.margins = {{10, 20, 30, 40}};
    a.comp = {{1, 2, 3, 4}};
    sim::Controller b = sim::defaultController(0xA200);
    b.version = {{4, 0, 1}};
    return {a, b};
}

std::string block(int pid, const char* name, const std::vector<int>& values) {
    // The name and the values together must fit in the 17 bytes; unused bytes stay zero, so each
    // line ends in exactly 34 hex digits.
    unsigned char bytes[17] = {};
    std::memcpy(bytes, name, std::strlen(name));
    std::size_t at = std::strlen(name);
    for (int v : values)
        bytes[at++] = static_cast<unsigned char>(v);
    std::string line = writePrefix(pid);
    for (unsigned char b : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", b);
        line += hex;
    }
    return line;
}

void Terminal::plugIn(sim::Bank bank) {
    padlink.emplace(std::move(bank));
    host.addLibrary("padlink.dll", padlink->entries());
}

void Terminal::twoMonitors() {
    host.setMonitors({platform::Monitor{0, 0, 1024, 768, true, 1},
                      platform::Monitor{1024, 0, 800, 600, false, 2}});
}

std::vector<std::string> Terminal::written(int pid) const {
    // With no controllers plugged in, there is no journal, and every reader sees an empty list.
    return padlink ? padlink->journalLines(writePrefix(pid)) : std::vector<std::string>{};
}

std::vector<std::string> Terminal::commands(int pid) const {
    static const char* const known[] = {
        "D1_rfwver",  "D1_rdssmst",   "D1_readedge", "D1_readcav", "D1_allmodeopt",
        "D1_modeopt", "D1_mbmodeopt", "D1_buzopt",   "D1_setedge", "D1_setca",
        "D1_stssm",   "D1_bucvdi",    "D1_calibrst", "D1_swcancel"};
    std::vector<std::string> names;
    for (const std::string& line : written(pid)) {
        // The hex is the text after the last blank of the journal line; below, pairs of digits
        // become bytes, and an odd final digit is dropped.
        const std::string hex = line.substr(line.rfind(' ') + 1);
        std::string bytes;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        std::string name = "?";
        for (const char* k : known)
            if (bytes.rfind(k, 0) == 0 && std::strlen(k) >= name.size())
                name = k;
        names.push_back(name);
    }
    return names;
}

std::string Terminal::sent(int pid, const std::string& command) const {
    const std::vector<std::string> lines = written(pid);
    const std::vector<std::string> names = commands(pid);
    // Searched backwards so that the latest block wins; names[i] belongs to lines[i] because
    // commands() decodes written() in the same order.
    for (std::size_t i = names.size(); i-- > 0;)
        if (names[i] == command)
            return lines[i];
    return {};
}

}  // namespace support
