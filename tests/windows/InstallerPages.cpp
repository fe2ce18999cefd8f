// Goes through an installer as a user taking every default would: starts it
// with its pages, presses the button that goes on (IDOK) on each page once
// it is enabled, up to the last page's "Готово", and waits for it to end.
// With `shell`, a window of its own stands in for Explorer's as the shell's
// window while the installer runs. Usage: InstallerPages SETUP [shell]
//
// Prints, one per line: "button: TEXT" for each page pressed, "run box:
// checked" or "run box: unchecked" for the last page's box that starts the
// program, "exit code: N" (the installer's). Its own exit code is 0 when the
// installer ended within two minutes.
#include "TestProcess.h"

#include <windows.h>

#include <string>

// Explorer's own call, which MinGW's headers leave out.
extern "C" BOOL WINAPI SetShellWindow(HWND window);

namespace {

// The last page's box that starts the program: the one check box among the
// page's controls.
BOOL CALLBACK FindRunBox(HWND window, LPARAM parameter)
{
    wchar_t type[16] = {};
    GetClassNameW(window, type, 16);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    if (std::wstring(type) == L"Button" && IsWindowVisible(window) &&
        (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX)) {
        *reinterpret_cast<HWND*>(parameter) = window;
        return FALSE;
    }
    return TRUE;
}

// Waits up to `milliseconds` for the installer to end, answering the
// stand-in shell window's messages meanwhile; true when it has ended.
bool EndsWithin(HANDLE process, DWORD milliseconds)
{
    const ULONGLONG until = GetTickCount64() + milliseconds;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < until ? static_cast<DWORD>(until - now) : 0;
        if (MsgWaitForMultipleObjects(1, &process, FALSE, left, QS_ALLINPUT) == WAIT_OBJECT_0)
            return true;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        if (left == 0)
            return false;
    }
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::wstring(argv[2]) != L"shell")) {
        Print("usage: InstallerPages SETUP [shell]");
        return 2;
    }
    if (argc == 3) {
        HWND shell = CreateWindowExW(0, L"STATIC", L"Stand-in shell", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
        if (shell == nullptr || !SetShellWindow(shell) || GetShellWindow() != shell) {
            Print("cannot stand in as the shell's window: error " + std::to_string(GetLastError()));
            return 1;
        }
    }
    const std::optional<PROCESS_INFORMATION> started =
        StartProgram(argv[1], L"\"" + std::wstring(argv[1]) + L"\"");
    if (!started)
        return 1;
    const PROCESS_INFORMATION& process = *started;

    // Each page's default button is pressed once, as a user reading the
    // page would: when it has been enabled, and read the same, for a second.
    // A page still at work (the installation's own) keeps it disabled, and
    // one that moves on by itself changes it sooner; a page's controls are
    // all there by then.
    std::wstring pressed;
    std::wstring seen;
    ULONGLONG seenSince = 0;
    const ULONGLONG until = GetTickCount64() + 120000;
    while (GetTickCount64() < until && !EndsWithin(process.hProcess, 100)) {
        HWND window = ShownWindowOf(process.dwProcessId);
        HWND button = window ? GetDlgItem(window, IDOK) : nullptr;
        const bool enabled = button != nullptr && IsWindowEnabled(button) && IsWindowVisible(button);
        const std::wstring text = enabled ? WindowText(button) : std::wstring();
        if (text != seen) {
            seen = text;
            seenSince = GetTickCount64();
        }
        if (!enabled || text == pressed || GetTickCount64() - seenSince < 1000)
            continue;
        pressed = text;
        Print("button: " + Utf8(pressed));
        HWND runBox = nullptr;
        EnumChildWindows(window, FindRunBox, reinterpret_cast<LPARAM>(&runBox));
        if (runBox != nullptr)
            Print(std::string("run box: ") +
                  (SendMessageW(runBox, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked"));
        PostMessageW(button, BM_CLICK, 0, 0);
    }
    const std::optional<DWORD> exitCode =
        ExitCodeWithin(process, 0, "the installer did not end within two minutes");
    if (!exitCode)
        return 1;
    Print("exit code: " + std::to_string(*exitCode));
    return 0;
}
