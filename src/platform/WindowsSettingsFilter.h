#pragma once

#include <QAbstractNativeEventFilter>

// Windows only: re-reads the user's decimal separator when Windows announces
// changed settings or a re-created task bar. Lets every message through.
class WindowsSettingsFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
