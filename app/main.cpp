#include <QApplication>

#include "app/ProgramForms.h"
#include "core/Sounds.h"
#include "platform/Kit.h"
#include "shell/GameSelect.h"

int main(int argc, char** argv) {
    // The program places its pop-ups beside the board and hands the keyboard between its
    // windows, which only X lets a program do: it runs on X (through XWayland on a Wayland
    // desktop, where the toolkit would otherwise pick Wayland when XDG_SESSION_TYPE says so
    // and WAYLAND_DISPLAY is set), unless the user names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    kit::initialise();
    RegisterProgramForms();
    LoadSoundFiles();
    // The menu's load is the start-up: it lays out the screen and loads every setting.
    kit::Forms::get<frmGameSelect>();
    const int rc = app.exec();
    kit::Forms::destroyAll();
    return rc;
}
