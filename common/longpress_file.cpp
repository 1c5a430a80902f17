#include "common/longpress_file.h"

#include "common/setting_ranges.h"

void scanDelays(std::FILE* f, LongPressDelays& d) {
    std::fscanf(f, "%d,%d", &d.dly, &d.dlz);
}

LongPressProducts scanProducts(std::FILE* f) {
    LongPressDelays d;
    LongPressProducts p;
    std::fscanf(f, "%d,%d,%ld,%ld", &d.dly, &d.dlz, &p.pid1, &p.pid2);
    return p;
}

LongPressDelays managerRange(LongPressDelays d) {
    if (!calibrateRange.holds(d.dly))
        d.dly = 0;
    if (!rightButtonRange.holds(d.dlz))
        d.dlz = 0;
    return d;
}

LongPressDelays hookRange(LongPressDelays d) {
    if (d.dly != 0 && (d.dly < 4 || d.dly > 15))
        d.dly = 5;
    if (d.dlz < 0 || d.dlz > 3)
        d.dlz = 2;
    return d;
}
