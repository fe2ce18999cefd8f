#pragma once

#include <QStringList>

// The families a font falls back to for the pictures of control characters
// (U+2400 ... U+2426), by which error boxes show such characters: few
// systems have a font with them, so the program carries one, GNU FreeFont's
// FreeMono, registered at the first call. Empty where it could not be
// registered.
QStringList ControlPicturesFallback();
