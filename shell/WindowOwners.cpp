/*
 * Installs a callback that picks a form's owner, looking the three candidates up afresh on each
 * call.
 */
#include "shell/WindowOwners.h"

#include "core/GameState.h"
#include "platform/Forms.h"

void InstallWindowOwners() {
    kit::Form::setOwnerRule([](const kit::Form& form) -> kit::Form* {
        kit::Form* const owners[] = {G.DisplayForm.find(), G.SetupForm.find(),
                                     kit::Forms::find(QStringLiteral("frmGameSelect"))};
        // All three are ruled out before visibility is tested, so the set-up form gets no owner
        // even while the scoreboard shows.
        for (kit::Form* f : owners)
            if (f == &form) return nullptr;
        for (kit::Form* f : owners)
            if (f && f->visible()) return f;
        return nullptr;
    });
}
