#include "Console.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

#include <windows.h>

namespace {

UINT startingCodePage = 0;

void GiveBackCodePage()
{
    SetConsoleOutputCP(startingCodePage);
}

// The file behind standard output's descriptor, or none.
HANDLE OutputHandle()
{
    const int descriptor = _fileno(stdout);
    return descriptor < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

bool Identify(HANDLE file, BY_HANDLE_FILE_INFORMATION& information)
{
    return file != INVALID_HANDLE_VALUE && GetFileType(file) == FILE_TYPE_DISK &&
           GetFileInformationByHandle(file, &information) != 0;
}

} // namespace

void UseStartingConsole()
{
    // Wine gives a window program the console of its starter already.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return;
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr || _fileno(stdout) < 0)
        std::freopen("CONOUT$", "w", stdout);
    if (GetStdHandle(STD_ERROR_HANDLE) == nullptr || _fileno(stderr) < 0)
        std::freopen("CONOUT$", "w", stderr);
    // The code page is the console's, shared with the shell that started
    // the program: it stays as the program leaves it.
    startingCodePage = GetConsoleOutputCP();
    if (startingCodePage != 0 && startingCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(GiveBackCodePage);
}

bool OutputIsTerminal()
{
    DWORD mode = 0;
    const HANDLE output = OutputHandle();
    return output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode) != 0;
}

bool IsStandardOutput(const QString& path)
{
    const HANDLE named = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION file = {};
    BY_HANDLE_FILE_INFORMATION output = {};
    const bool same = Identify(named, file) && Identify(OutputHandle(), output) &&
                      file.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
                      file.nFileIndexHigh == output.nFileIndexHigh && file.nFileIndexLow == output.nFileIndexLow;
    if (named != INVALID_HANDLE_VALUE)
        CloseHandle(named);
    return same;
}

bool WriteToOutput(const QByteArray& bytes)
{
    if (_fileno(stdout) < 0)
        return false;
    // Else each "\n" of the PDF would be written as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    const auto size = std::size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written;
}
