#pragma once
// Hiding the mouse pointer: the system cursors replaced by an empty one, and the choice kept
// in the user's cursor scheme ("Arrow" of "Control Panel\Cursors") so that it holds after the
// next logon. "cursor.dat" keeps the user's own arrow for the way back. Its folder, and
// that of the cursor files, is the current one unless a caller names another ("" below).
#include <optional>
#include <string>

#include "platform/host.h"

// The "Arrow" value while the pointer is hidden, written literally.
extern const char* const hiddenArrow;

// The "Arrow" value of the user's cursor scheme; "" when there is none.
std::string readArrow();
// The same of the user at the desktop, from another account too; none when that user's hive
// cannot be opened (nobody is logged on).
std::optional<std::string> readDesktopUserArrow();

// The pointer counts as hidden exactly when the value is hiddenArrow, letter case included.
inline bool isHiddenArrow(const std::string& arrow) { return arrow == hiddenArrow; }

// Keeps the user's own arrow in "cursor.dat" while the pointer is shown; "" keeps nothing.
// The file is replaced whole, and only when it holds another text; how that went (done when
// nothing needed writing).
platform::FileReplace saveArrow(const std::string& arrow, const std::string& folder = "");

// Each returns the "Arrow" value of the new state (hiddenArrow, or the arrow brought back,
// "arrow_m.cur" when there was none to bring back).
std::string hidePointer(const std::string& folder = "");
std::string showPointer(const std::string& folder = "");
