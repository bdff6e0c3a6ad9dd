#pragma once

class QStyle;

namespace kit {

// The look the kit gives its combo boxes and option buttons, whatever colours a form sets
// on them: a drop-down button in the button face with a dark arrow, a chosen option's dot
// drawn solid, and a simple combo's edit field at the top of its box with the list below.
// One instance for the whole program; it lives until the program ends.
QStyle* kitStyle();

}  // namespace kit
