#pragma once

// Every form that is not a window of its own (every box, dialog, help page, prompt and
// pop-up) belongs to the one shown in front of the program: the running game's
// scoreboard, else the game's set-up form, else the game menu. A window manager then keeps
// it above that form whatever is clicked. Forms placed beside another belong to that one.
void InstallWindowOwners();
