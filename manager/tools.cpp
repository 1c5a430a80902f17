// The programs the manager starts: the calibrator and the edge tool for one slot, the
// help text, and the driver install script, whose end it watches through a token file.
#include <cstdio>
#include <string>

#include "common/debug_log.h"
#include "common/program_folder.h"
#include "common/tool_command.h"
#include "manager/flags.h"
#include "manager/main_form.h"
#include "manager/window_helpers.h"
#include "manager/startup.h"
#include "platform/host.h"

namespace touchman {

namespace {

const char* const helpFile = "mgrguide.txt";
const char* const installScript = "inst2.bat";
const char* const tokenFile = "tormalin.tok";
// 40 waits of 500 ms let the install run for at most 20 seconds before the buttons return.
constexpr int installWaits = 40;  // of 500 ms each
const char* const installQuestion =
    "Do you want to install the secondary touch screen driver? \nIf you are not sure, press No.";

void cantFind(const std::string& folder, const char* file) {
    platform::host().messageBox("Can't find " + folder + "\\" + file, managerTitle,
                                platform::boxOk);
}

}  // namespace

void TForm1::wireTools() {
    Button5->onClick = [this] { Button5Click(); };
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    Button12->onClick = [this] { Button12Click(); };
    BitBtn3->onClick = [this] { BitBtn3Click(); };
    BitBtn17->onClick = [this] { BitBtn17Click(); };
    Button4->onClick = [this] { Button4Click(); };
    BitBtn4->onClick = [this] { BitBtn4Click(); };
    Button1->onClick = [this] { Button1Click(); };
    Button10->onClick = [this] { Button10Click(); };
    Button6->onClick = [this] { Button6Click(); };
    Button9->onClick = [this] { Button9Click(); };
    Button8->onClick = [this] { Button8Click(); };
    Button11->onClick = [this] { Button11Click(); };
    BitBtn2->onClick = [this] { BitBtn2Click(); };
}

// A slot with no pid read at start only beeps. Otherwise the tool gets the pid, whether the slot
// serves the second display, and the debug flag.
void TForm1::startTool(const char* handler, int slot, const char* program) {
    platform::Host& h = platform::host();
    logf(" in %s, pid[%d]=%lx \n", handler, slot, m_pid[slot]);
    if (m_pid[slot] == 0) {
        h.beep(500, 500);
        return;
    }
    startBeside(toolCommand(program, m_pid[slot], m_rs[slot] != 0, dbg_f != 0),
                platform::showShow);
}

// Slot 0 is the first touch and slot 1 the second; each has a calibrate and an edge button.
void TForm1::Button1Click() { startTool("Button1Click", 0, "touchcal.exe -i"); }
void TForm1::Button10Click() { startTool("Button10Click", 1, "touchcal.exe -i"); }
void TForm1::Button6Click() { startTool("Button6Click", 0, "touchacc.exe"); }
void TForm1::Button9Click() { startTool("Button9Click", 1, "touchacc.exe"); }

// The help file is checked and opened relative to the current directory, not the program folder.
// The notepad path is quoted because the Windows directory may contain spaces.
void TForm1::Button8Click() {
    platform::Host& h = platform::host();
    if (!h.fileExists(helpFile)) {
        cantFind(h.currentDirectory(), helpFile);
        return;
    }
    std::string line = "\"";
    line += h.windowsDirectory();
    line += "\\notepad.exe\" ";
    line += helpFile;
    h.run(line, platform::showShow, "", platform::RunAs::self);
}

// Does nothing without a splash form. pumpMessages lets the wait window paint while the install
// loop is blocking.
void TForm1::showWaitWindow() {
    if (!m_splash)
        return;
    m_splash->show();
    m_splash->setFocus();
    m_splash->repaint();
    pumpMessages();
}

// The user is asked first, so that nothing is installed behind their back.
void TForm1::Button11Click() {
    platform::Host& h = platform::host();
    Button11->setEnabled(false);
    BitBtn2->setEnabled(false);
    Button11->setEnabled(true);
    BitBtn2->setEnabled(true);
    // The script runs from the manager's own folder, which is also where it removes the
    // token file when it has finished.
    const std::string script = besideProgram(installScript);
    const std::string token = besideProgram(tokenFile);
    if (!h.fileExists(script)) {
        cantFind(programFolder(), installScript);
        return;
    }
    if (h.messageBox(installQuestion, managerTitle, platform::boxYesNo) != platform::answerYes)
        return;
    // The token is written before the script starts, so the loop can see it disappear. If it
    // cannot be created, the loop ends after the first pause.
    if (platform::File f = h.openFile(token, "w"))
        std::fputs(" --- \n", f.get());
    Button11->setEnabled(false);
    BitBtn2->setEnabled(false);
    startBeside(installScript, platform::showNormal);
    // The loop stops as soon as the token is gone, and redraws the wait window on each round while
    // it remains.
    for (int i = 0; i < installWaits; ++i) {
        h.pause(500);
        if (!h.fileExists(token))
            break;
        showWaitWindow();
    }
    // The wait window is shown once more after the loop, whichever way it ended.
    showWaitWindow();
    Button11->setEnabled(true);
    BitBtn2->setEnabled(true);
}

void TForm1::BitBtn2Click() {
    // Button11Click leaves the wait window up; this path hides it again afterwards.
    Button11Click();
    if (m_splash)
        m_splash->hide();
    pumpMessages();
}

}  // namespace touchman
