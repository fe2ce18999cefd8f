#pragma once

#include <QString>

// Registers the font the program carries for the pictures of control
// characters (U+2400 ... U+2426), by which error boxes show such characters:
// few systems have a font with them. Once registered, every font falls back
// to it for them, as to the system's fonts for characters it lacks. Returns
// its family, empty where it could not be registered.
QString InstallControlPicturesFont();
