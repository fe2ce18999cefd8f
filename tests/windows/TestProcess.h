#pragma once

// What the Windows test helpers share: lines on standard output, as the
// tests read them, and the program each starts and waits for.
#include <windows.h>

#include <optional>
#include <string>

inline void Print(const std::string& line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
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
