#include <QApplication>

#include "games/cricket/DisplayCricket.h"
#include "games/cricket/SetupFormCricket.h"
#include "games/football/DisplayFootball.h"
#include "games/football/SetupFormFootball.h"
#include "games/x01/Display01.h"
#include "games/x01/SetupForm01.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "shell/HelpForm.h"
#include "shell/OptionsHub.h"

namespace {
// The games and the shell forms that the menu opens, made known to the shell. A game
// that is not registered here sets itself up on its button and goes no further.
void registerForms() {
    RegisterGame<frmDisplay01, frmGames01>(0);
    RegisterGame<frmDisplayCricket, frmGamesCricket>(1);
    RegisterGame<frmDisplayFB, frmGamesFB>(3);
    RegisterHelpForm();
    RegisterForm<frmOptions>();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::initialise();
    registerForms();
    // The menu's load is the start-up: it lays out the screen and loads every setting.
    kit::Forms::get<frmGameSelect>();
    const int rc = app.exec();
    kit::Forms::destroyAll();
    return rc;
}
