#pragma once

// Whether the command line only starts the window: Qt's own options, which
// the application object takes out of it (with their values), and at most
// one file. Anything else, an option of the program's or one it does not
// know, a second file, Windows' "/?", is answered in text, with no window
// and so with no display needed. Read before the application object exists,
// since the window's platform is chosen when it is made.
bool StartsWindow(int argc, char* argv[]);
