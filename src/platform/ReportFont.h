#pragma once

#include <QString>

// The family the report is set in, Liberation Sans 2 (its regular and bold
// faces). Windows has none: there the program carries Debian's, registered
// the first time a report asks for them, rather than at start-up, under a
// name of the program's own (see the _win file).
QString ReportFontFamily();
