#pragma once
#include <QString>

#include "core/Value.h"
#include "platform/Files.h"

// The one text convention of every file the program writes: a number prints as a sign
// character (blank or minus), its digits and a trailing blank; a yes/no as "True" or
// "False"; a text as it stands; nothing as nothing. Lines end CR LF.
QString SettingsNumber(double n);
QString SettingsText(const Value& v);

// Reads the next field as a value of open type: a field that begins with a number gives
// that number (the rest of the field is dropped: "10:00" reads 10, "1DartOut" 1); any
// other field gives its text ("True" stays a text); an empty field gives nothing.
// Returns false at the end of the file.
bool ReadOpenValue(kit::SequentialReader& in, Value* out);
