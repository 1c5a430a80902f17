#include "longtap/recorded_pointer.h"

#include <optional>
#include <string>

#include "common/cursor_hiding.h"
#include "common/debug_log.h"
#include "common/pointer_record.h"
#include "common/program_folder.h"

namespace longtap {

void applyRecordedPointer() {
    const std::optional<bool> hidden = readPointerRecord();
    if (!hidden)
        return;
    const std::string arrow = readArrow();
    logf(" %s: %s, Arrow=%s \n", pointerRecordFile, *hidden ? "hidden" : "shown", arrow.c_str());
    if (*hidden == isHiddenArrow(arrow))
        return;
    // The Run entry starts the launcher in whatever folder the shell gives it; the cursors
    // and "cursor.dat" are the kit's, beside it.
    const std::string folder = programFolder();
    if (*hidden) {
        saveArrow(arrow, folder);
        hidePointer(folder);
    } else {
        showPointer(folder);
    }
    logFlush();
}

}  // namespace longtap
