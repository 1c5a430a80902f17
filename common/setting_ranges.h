#pragma once
// The ranges the editors hold each setting to; every program that takes a value from a user
// checks it against these.

struct ValueRange {
    int min;
    int max;
    constexpr bool holds(int v) const { return v >= min && v <= max; }
};

constexpr ValueRange freqRange{1, 30};        // beep frequency step
constexpr ValueRange duraRange{1, 255};       // beep duration
constexpr ValueRange dotsRange{1, 255};       // double-click area
constexpr ValueRange startupRange{1, 255};    // start-up time of suspend mode, minutes
constexpr ValueRange edgeValueRange{0, 255};  // an edge margin or compensation
constexpr ValueRange rightButtonRange{1, 3};  // Touch_to_RightButton delay, s; 0 = off
constexpr ValueRange calibrateRange{3, 15};   // Touch_to_Calibrate delay, s; 0 = off
