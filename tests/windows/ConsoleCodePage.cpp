// Prints the output code page of the console it runs in ("437"), as the
// shell that started the program sees it afterwards; "none" without one.
#include <windows.h>

#include <cstdio>

int main()
{
    const UINT codePage = GetConsoleOutputCP();
    if (codePage == 0)
        std::puts("none");
    else
        std::printf("%u\n", codePage);
    return 0;
}
