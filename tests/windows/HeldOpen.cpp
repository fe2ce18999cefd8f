// Stands in for the program when a close is refused, as after "Отмена" in
// its question about unsaved changes: it holds the program's mutex, shows a
// window with the program's caption that stays open on WM_CLOSE, starts
// another program (the installer or the uninstaller) and, once that has
// ended, reports how often it was asked to close.
// Usage: HeldOpen CAPTION PROGRAM [ARGUMENT ...]
//
// Prints, one per line: "close requests: N", "exit code: N" (the other
// program's). Its own exit code is 0 when both were seen.
#include "TestProcess.h"

#include <windows.h>

#include <string>

namespace {

int closeRequests = 0;

LRESULT CALLBACK Refusing(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        ++closeRequests;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 3) {
        Print("usage: HeldOpen CAPTION PROGRAM [ARGUMENT ...]");
        return 2;
    }
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Quorvane.Running");
    WNDCLASSW type{};
    type.lpfnWndProc = Refusing;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"HeldOpen";
    RegisterClassW(&type);
    HWND window = CreateWindowExW(0, type.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 400, 300, nullptr, nullptr, type.hInstance, nullptr);
    if (mutex == nullptr || window == nullptr) {
        Print("cannot hold the mutex or make the window: error " + std::to_string(GetLastError()));
        return 1;
    }
    ShowWindow(window, SW_SHOW);

    std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
    // NSIS takes /S only unquoted.
    for (int i = 3; i < argc; ++i) {
        const std::wstring argument = argv[i];
        commandLine += argument.find(L' ') == std::wstring::npos ? L" " + argument : L" \"" + argument + L"\"";
    }
    const std::optional<PROCESS_INFORMATION> started = StartProgram(argv[2], commandLine);
    if (!started)
        return 1;
    const PROCESS_INFORMATION& process = *started;
    // The window answers until the other program ends, a minute at most.
    const ULONGLONG until = GetTickCount64() + 60000;
    while (GetTickCount64() < until) {
        if (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0)
            break;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // Messages posted just before it ended.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    const std::optional<DWORD> exitCode = ExitCodeWithin(process, 0, "the program did not end within a minute");
    if (!exitCode)
        return 1;
    Print("close requests: " + std::to_string(closeRequests));
    Print("exit code: " + std::to_string(*exitCode));
    DestroyWindow(window);
    CloseHandle(mutex);
    return 0;
}
