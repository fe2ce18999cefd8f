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
    HWND window = nullptr;
    for (int waited = 0; window == nullptr && waited < 60000; waited += 100) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            break;
        window = ShownWindowOf(process.dwProcessId);
    }
    if (window == nullptr) {
        Print("no window appeared");
        TerminateProcess(process.hProcess, 1);
        return 1;
    }

    const std::wstring caption = WindowText(window);
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    Print("caption: " + Utf8(caption));
    Print("outer: " + std::to_string(outer.right - outer.left) + " x " + std::to_string(outer.bottom - outer.top));
    Print("client: " + std::to_string(client.right) + " x " + std::to_string(client.bottom));

    PostMessageW(window, WM_CLOSE, 0, 0);
    const std::optional<DWORD> exitCode =
        ExitCodeWithin(process, 30000, "the program did not end when its window was closed");
    if (!exitCode)
        return 1;
    Print("exit code: " + std::to_string(*exitCode));
    return 0;
}
