#pragma once
#include <QString>

// The roster "\game\names.txt": one name a line, in roster order; a blank line, the end
// of the file or the 101st name ends it.

// Reads the roster into PlayerList (entries after the names read keep what they held).
void LoadPlayerList();

// Whether a name can be kept in the roster file and read back as one name without
// disturbing the names after it: not empty or only blanks, not beginning with a double
// quote, and holding no comma or line break (those would split it in two).
bool IsStorableName(const QString& name);

// Appends a name to the roster file, to PlayerList and to the per-player board table
// (with the default board model). No duplicate test. Returns false, changing nothing,
// when the name cannot be stored (see IsStorableName) or the roster already holds 101
// names, so the caller can tell the user.
bool AddKnownPlayer(const QString& name);
