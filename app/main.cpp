#include <QApplication>

#include "app/ProgramForms.h"
#include "core/Sounds.h"
#include "platform/Kit.h"
#include "shell/GameSelect.h"

int main(int argc, char** argv) {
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
