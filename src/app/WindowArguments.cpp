#include "WindowArguments.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// What QGuiApplication and QApplication take out of the arguments, with one
// dash or two, and the X11 platform's options with them.
// clang-format off
// The next argument as their value, where there is one.
constexpr std::string_view ValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "qwindowgeometry", "qwindowtitle", "qwindowicon", "plugin",
#if !defined(_WIN32)
    "geometry", "title", "icon",
#endif
};
// Only with a value after them; last, they are left to the program, which
// does not know them.
constexpr std::string_view NeedValueOptions[] = {
    "session", "style", "stylesheet", "qmljsdebugger",
#if !defined(_WIN32)
    "display", "name", "visual",
#endif
};
constexpr std::string_view FlagOptions[] = {
    "reverse", "testability", "widgetcount", "qdevel", "qdebug",
#if !defined(_WIN32)
    "nograb", "dograb",
#endif
};
// clang-format on

template <std::size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N])
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The arguments Qt's option at `at` takes, 0 where it is none of Qt's.
int QtArguments(int argc, char* argv[], int at)
{
    std::string_view argument = argv[at];
    if (argument.size() < 2 || argument[0] != '-')
        return 0;
    argument.remove_prefix(argument.substr(0, 2) == "--" ? 2 : 1);
    for (const std::string_view joined : {"style=", "stylesheet=", "qmljsdebugger="})
        if (argument.substr(0, joined.size()) == joined)
            return 1;
    const bool last = at + 1 == argc;
    if (OneOf(argument, FlagOptions) || (last && OneOf(argument, ValueOptions)))
        return 1;
    if (!last && (OneOf(argument, ValueOptions) || OneOf(argument, NeedValueOptions)))
        return 2;
    return 0;
}

} // namespace

bool StartsWindow(int argc, char* argv[])
{
    int files = 0;
    // Qt takes its options after "--" too; the program's parser reads
    // everything else after it as files.
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        if (const int taken = QtArguments(argc, argv, i); taken > 0) {
            i += taken - 1;
            continue;
        }
        const std::string_view argument = argv[i];
        if (!onlyFiles && argument == "--") {
            onlyFiles = true;
            continue;
        }
        bool option = !onlyFiles && argument.size() > 1 && argument[0] == '-';
#if defined(_WIN32)
        option = option || (!onlyFiles && argument == "/?");
#endif
        if (option || ++files > 1)
            return false;
    }
    return true;
}
