// Starts a program, waits for its top-level window, reports what a user
// sees of it, closes it as the window's close button does and reports the
// program's exit code. Usage: WindowProbe PROGRAM
//
// Prints, one per line: "caption: ...", "outer: W x H", "client: W x H",
// "exit code: N". Its own exit code is 0 when all four were seen.
#include "TestProcess.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& wide)
{
    std::string narrow(wide.size() * 4, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return narrow;
}

struct Search {
    DWORD processId;
    HWND window;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
        GetWindowTextLengthW(window) > 0) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        Print("usage: WindowProbe PROGRAM");
        return 2;
    }
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    const std::optional<PROCESS_INFORMATION> started = StartProgram(argv[1], commandLine);
    if (!started)
        return 1;
    const PROCESS_INFORMATION& process = *started;

    // Wine's first start of a window on a display takes a few seconds.
    Search search{process.dwProcessId, nullptr};
    for (int waited = 0; search.window == nullptr && waited < 60000; waited += 100) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            break;
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    }
    if (search.window == nullptr) {
        Print("no window appeared");
        TerminateProcess(process.hProcess, 1);
        return 1;
    }

    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(search.window)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(search.window, caption.data(), static_cast<int>(caption.size()))));
    RECT outer{};
    RECT client{};
    GetWindowRect(search.window, &outer);
    GetClientRect(search.window, &client);
    Print("caption: " + Utf8(caption));
    Print("outer: " + std::to_string(outer.right - outer.left) + " x " + std::to_string(outer.bottom - outer.top));
    Print("client: " + std::to_string(client.right) + " x " + std::to_string(client.bottom));

    PostMessageW(search.window, WM_CLOSE, 0, 0);
    const std::optional<DWORD> exitCode =
        ExitCodeWithin(process, 30000, "the program did not end when its window was closed");
    if (!exitCode)
        return 1;
    Print("exit code: " + std::to_string(*exitCode));
    return 0;
}
