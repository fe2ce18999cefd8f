/*
 * Compares native message numbers with two values and rereads the decimal separator on a match.
 */
#include "WindowsSettingsFilter.h"

#include "fuzzy/NumberText.h"

#include <QByteArray>

#include <windows.h>

bool WindowsSettingsFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Windows assigns this number at run time, so it is asked for once and kept.
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    if (eventType == "windows_generic_MSG") {
        const UINT id = static_cast<const MSG*>(message)->message;
        if (id == WM_SETTINGCHANGE || id == taskbarCreated)
            fuzzy::ReadDecimalSeparator();
    }
    return false;
}
