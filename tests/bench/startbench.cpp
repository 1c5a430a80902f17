// startbench DIST BIN RUNS: times the kit's window programs under Wine against the
// virtual controller and prints one line per figure, "name value" (ms, memory in KiB):
// - "<program>.start" and "<program>.waits": until the main window is visible, and the
//   waits of the protocol in that time, counted from the controller's journal;
// - "<program>.<phase>": the start's phases from the program's own marks (starttrace.log):
//   process (until its entry), framework (the entry's checks and the framework),
//   controls (the main window and its controls; the manager's splash too), reads (the rest
//   of the main window's construction: files, registry, the controller, its waits
//   included), paint (shown and painted until nothing waits);
// - "<program>.painted": until the first idle moment after the paint;
// - "<program>.peak": the peak working set at the idle window;
// - "touchman.apply" and "touchman.apply.waits": Apply with two controllers and the
//   launcher already running.
// "minwin" is a minimal window program, the yardstick. Each figure is the median of RUNS
// runs.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/launcher.h"
#include "tests/e2e/robot.h"

namespace {

constexpr int commandWaitMs = 800;
constexpr int launcherWaitMs = 300;  // after the close message to the launcher
constexpr int startTimeoutMs = 60000;

std::string dist, bin, work, trace;

std::vector<std::string> journalLines(const std::string& prefix) {
    std::ifstream in(work + "\\padlink.sim.journal", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

// Commands answered after a wait; "D1_bucvdi" goes without one.
int answeredCommands() {
    int n = 0;
    for (const std::string& line : journalLines("WriteTP "))
        if (line.find(" 44315f627563766469") == std::string::npos)
            ++n;
    return n;
}

void fresh(const std::string& state) {
    for (const char* f : {"padlink.sim", "padlink.sim.journal", "longtap.ini"})
        DeleteFileA((work + "\\" + f).c_str());
    std::ofstream(work + "\\padlink.sim", std::ios::binary) << state;
}

double ms(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(f.QuadPart);
}

LARGE_INTEGER now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

// The marks' clock: microseconds of the monotonic clock, which reads the same counter.
double microsecondsNow() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1e6 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

std::map<std::string, double> readMarks() {
    std::map<std::string, double> marks;
    std::ifstream in(trace);
    std::string name;
    for (double us; in >> name >> us;)
        marks.emplace(name, us);  // the first of each name
    return marks;
}

const char* const phaseNames[] = {"process", "framework", "controls", "reads", "paint"};
// Each phase ends at its mark; the process starts when it is created.
const char* const phaseEnds[] = {"entry", "framework", "controls", "run", "idle"};

struct Started {
    std::unique_ptr<robot::Program> program;
    HWND window = nullptr;
    double ms = -1;       // until the window was visible
    double painted = -1;  // until the first idle moment
    std::map<std::string, double> phases;
    double peakKiB = -1;
};

Started timedStart(const std::string& exe, const char* windowClass) {
    Started s;
    // The program marks its phases only into this file, beside it, when the file exists.
    trace = exe.substr(0, exe.find_last_of('\\') + 1) + "starttrace.log";
    CloseHandle(CreateFileA(trace.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, CREATE_ALWAYS, 0, nullptr));
    const double spawnUs = microsecondsNow();
    const LARGE_INTEGER t0 = now();
    s.program = std::make_unique<robot::Program>("\"" + exe + "\"", work);
    s.window = s.program->window(windowClass, "", startTimeoutMs);
    if (!s.window)
        return s;
    s.ms = ms(t0, now());
    std::map<std::string, double> marks;
    robot::waitUntil([&] { return (marks = readMarks()).count("idle") != 0; }, startTimeoutMs);
    double from = spawnUs;
    for (std::size_t i = 0; i < std::size(phaseNames); ++i) {
        auto it = marks.find(phaseEnds[i]);
        if (it == marks.end())
            continue;  // the minimal window has no framework and no controls
        s.phases[phaseNames[i]] = (it->second - from) / 1000.0;
        from = it->second;
    }
    if (marks.count("idle"))
        s.painted = (marks["idle"] - spawnUs) / 1000.0;
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(s.program->handle(), &pmc, sizeof pmc))
        s.peakKiB = static_cast<double>(pmc.PeakWorkingSetSize) / 1024.0;
    return s;
}

void close(Started& s) {
    if (!s.window)
        return;
    PostMessageA(s.window, WM_CLOSE, 0, 0);
    s.program->waitExit(20000);
}

void endLauncher() {
    if (HWND w = FindWindowA(launcherClass, launcherTitle)) {
        DWORD id = 0;
        GetWindowThreadProcessId(w, &id);
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
        PostMessageA(w, WM_CLOSE, 0, 0);
        if (process) {
            WaitForSingleObject(process, 10000);
            CloseHandle(process);
        }
    }
}

struct Figures {
    std::vector<double> start, waits, apply, applyWaits, painted, peak;
    std::map<std::string, std::vector<double>> phases;

    void add(const Started& s) {
        start.push_back(s.ms);
        painted.push_back(s.painted);
        peak.push_back(s.peakKiB);
        for (const auto& [name, value] : s.phases)
            phases[name].push_back(value);
    }
};

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void print(const std::string& name, double value) {
    std::printf("%s %.0f\n", name.c_str(), value);
}

void printStart(const std::string& program, const Figures& f) {
    print(program + ".start", median(f.start));
    print(program + ".painted", median(f.painted));
    print(program + ".peak", median(f.peak));
    for (const auto& [phase, values] : f.phases)
        print(program + "." + phase, median(values));
}

void benchMinimal(int runs) {
    Figures f;
    for (int i = 0; i < runs; ++i) {
        Started s = timedStart(bin + "\\minwin.exe", "MinWin");
        f.add(s);
        close(s);
    }
    printStart("minwin", f);
}

// A program that shows its window after reading the controller; `waitPerCommand` is what
// each answered command costs in waits.
void benchTool(const char* name, const std::string& state, int waitPerCommand, int runs) {
    Figures f;
    for (int i = 0; i < runs; ++i) {
        fresh(state);
        Started s = timedStart(dist + "\\" + name + ".exe", "TForm1");
        f.add(s);
        f.waits.push_back(answeredCommands() * waitPerCommand);
        close(s);
    }
    printStart(name, f);
    print(std::string(name) + ".waits", median(f.waits));
}

void benchManager(int runs) {
    Figures f;
    int timeouts = 0;  // Applies that did not end within the deadline, left out
    for (int i = 0; i < runs; ++i) {
        fresh("pid=a000 version=3,9,5\npid=a200 version=4,0,1\n");
        Started s = timedStart(dist + "\\touchman.exe", "TForm1");
        f.add(s);
        f.waits.push_back(answeredCommands() * commandWaitMs);
        if (!s.window)
            continue;
        robot::settle(s.window);
        HWND apply = robot::findControl(s.window, "Button7");
        // The first Apply starts the launcher; the second is timed.
        for (int round = 0; round < 2; ++round) {
            const std::size_t before = journalLines("WriteTP ").size();
            const LARGE_INTEGER t0 = now();
            robot::click(apply);
            const bool done =
                robot::waitUntil(
                    [&] { return journalLines("WriteTP ").size() >= before + 12; },
                    startTimeoutMs) &&
                robot::waitUntil([&] { return robot::enabled(apply); }, startTimeoutMs);
            if (!done) {
                ++timeouts;
                break;
            }
            if (round == 1) {
                f.apply.push_back(ms(t0, now()));
                // Each controller's six commands: a wait after all but the last.
                f.applyWaits.push_back(2 * 5 * commandWaitMs + launcherWaitMs);
            }
        }
        close(s);
        endLauncher();
    }
    printStart("touchman", f);
    print("touchman.waits", median(f.waits));
    print("touchman.apply", median(f.apply));
    print("touchman.apply.waits", median(f.applyWaits));
    print("touchman.apply.timeouts", timeouts);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startbench DIST BIN RUNS\n");
        return 1;
    }
    dist = argv[1];
    bin = argv[2];
    const int runs = std::max(1, std::atoi(argv[3]));
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    work = std::string(temp) + "startbench";
    CreateDirectoryA(work.c_str(), nullptr);
    SetEnvironmentVariableA("PADLINK_SIM", (work + "\\padlink.sim").c_str());
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    benchMinimal(runs);
    // The edge tool waits after the command and again after the reply.
    benchTool("touchacc", "pid=a000\n", 2 * commandWaitMs, runs);
    benchTool("touchcal", "pid=a000\n", commandWaitMs, runs);
    benchManager(runs);
    // dist/ is what ships: no trace file stays in it.
    for (const std::string& folder : {dist, bin})
        DeleteFileA((folder + "\\starttrace.log").c_str());
    return 0;
}
