// "Hide Cursor" and "Show Cursor": the two buttons toggle the pointer and carry the caption
// of the way back.
#include <string>

#include "common/cursor_hiding.h"
#include "common/debug_log.h"
#include "manager/main_form.h"

namespace touchman {

void TForm1::setCursorCaptions(const char* caption) {
    Button5->setCaption(caption);
    BitBtn1->setCaption(caption);
}

void TForm1::checkCursor() {
    crsfn = readArrow();
    if (isHiddenArrow(crsfn)) {
        setCursorCaptions("Show Cursor");
        return;
    }
    setCursorCaptions("Hide Cursor");
    saveArrow(crsfn);
}

void TForm1::Button5Click() {
    logf(" button5, crsfn=%s \n", crsfn.c_str());
    if (isHiddenArrow(crsfn)) {
        crsfn = showPointer();
        setCursorCaptions("Hide Cursor");
    } else {
        crsfn = hidePointer();
        setCursorCaptions("Show Cursor");
    }
}

void TForm1::BitBtn1Click() { Button5Click(); }

}  // namespace touchman
