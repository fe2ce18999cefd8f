/*
 * Sets the separator, then opens a window per test; cleanup destroys it.
 */
#include "WindowTest.h"

void WindowTest::init()
{
    fuzzy::SetDecimalSeparator(separator_);
    form = OpenForm();
}

void WindowTest::cleanup()
{
    form.reset();
}
