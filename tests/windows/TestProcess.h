#pragma once

// What the Windows test helpers share: lines on standard output, as the
// tests read them, the texts and shown window they read of a program, and
// the program each starts and waits for.
#include <windows.h>

#include <optional>
#include <string>

inline std::string Utf8(const std::wstring& wide)
{
    std::string narrow(wide.size() * 4, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(),
                                           static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return narrow;
}

inline void Print(const std::string& line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

inline std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The shown top-level window with a caption of process `processId`, none
// where it has none (yet).
inline HWND ShownWindowOf(DWORD processId)
{
    struct Search {
        DWORD processId;
        HWND window;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* search = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search->processId && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
                GetWindowTextLengthW(window) > 0) {
                search->window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.window;
}

// Starts `program` with `commandLine`, which names it first; none, and why
// printed, where it cannot be started.
inline std::optional<PROCESS_INFORMATION> StartProgram(const wchar_t* program, std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        Print("cannot start the program: error " + std::to_string(GetLastError()));
        return std::nullopt;
    }
    return process;
}

// The program's exit code once it has ended within `milliseconds`; else it
// is ended, `late` printed, and there is none.
inline std::optional<DWORD> ExitCodeWithin(const PROCESS_INFORMATION& process, DWORD milliseconds,
                                           const std::string& late)
{
    if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) {
        Print(late);
        TerminateProcess(process.hProcess, 1);
        return std::nullopt;
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return exitCode;
}
