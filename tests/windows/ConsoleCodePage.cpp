// Adds the output code page of the console it runs in ("437", or "none"
// without a console) as a line to FILE: what the shell that started the
// program before it sees afterwards. Written to a file, since a console
// on a terminal draws its text between cursor moves.
// Usage: ConsoleCodePage FILE
#include <windows.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    std::FILE* file = std::fopen(argv[1], "a");
    if (!file)
        return 1;
    const UINT codePage = GetConsoleOutputCP();
    if (codePage == 0)
        std::fputs("none\n", file);
    else
        std::fprintf(file, "%u\n", codePage);
    return std::fclose(file) == 0 ? 0 : 1;
}
