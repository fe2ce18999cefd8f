// The window on Windows' own platform, under a display: a real top-level
// window in Windows' frame, reached by what Windows broadcasts when the
// user's settings change or the task bar is re-created, upon which the
// decimal separator is read again from the user's setting. The test puts another separator in place
// before each message, since a running process keeps the locale data it has
// read; EXPECTED_SEPARATOR is the setting the process was started under.
#include "support/WindowFixture.h"
#include "platform/WindowsSettingsFilter.h"

#include <QApplication>
#include <QScrollBar>

#include <windows.h>

namespace {

QString Separator() { return QString::fromStdString(fuzzy::DecimalSeparator()); }

// As the regional settings do after a change: sent to every top-level window.
void BroadcastSettingChange()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                        5000, &result);
}

// As the shell does when it starts its task bar anew: posted to all of them.
void BroadcastTaskbarCreated() { PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0); }

void BroadcastTimeChange() { PostMessageW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0); }

} // namespace

class WindowsSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), "windows");
        expected = qEnvironmentVariable("EXPECTED_SEPARATOR");
        QVERIFY2(!expected.isEmpty(), "EXPECTED_SEPARATOR names the separator of the user's setting");
        qApp->installNativeEventFilter(&filter);
        form = OpenForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanupTestCase() { form.reset(); }

    void separatorIsReadAgain_data()
    {
        QTest::addColumn<bool>("taskbar");
        QTest::newRow("WM_SETTINGCHANGE") << false;
        QTest::newRow("TaskbarCreated") << true;
    }
    void separatorIsReadAgain()
    {
        QFETCH(bool, taskbar);
        fuzzy::SetDecimalSeparator("#");
        taskbar ? BroadcastTaskbarCreated() : BroadcastSettingChange();
        QTRY_COMPARE(Separator(), expected);
    }

    void otherMessagesReadNothing()
    {
        fuzzy::SetDecimalSeparator("#");
        BroadcastTimeChange();
        QTest::qWait(500);
        QCOMPARE(Separator(), "#");
    }

    // Under Wine the frame's borders are seen: the window's rectangle, frame
    // and all, has the designed place and outer size, the client is what the
    // frame leaves, and every control stands in it without scrolling.
    void outerSizeHoldsWithWindowsFrame()
    {
        const auto window = reinterpret_cast<HWND>(form->winId());
        RECT outer{};
        RECT client{};
        QVERIFY(GetWindowRect(window, &outer));
        QVERIFY(GetClientRect(window, &client));
        QCOMPARE(QRect(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top),
                 QRect(26, 96, 806, 511));
        RECT framed = client;
        QVERIFY(AdjustWindowRectEx(&framed, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                                   static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE))));
        QCOMPARE(QSize(framed.right - framed.left, framed.bottom - framed.top), QSize(806, 511));
        QCOMPARE(form->size(), QSize(client.right, client.bottom));
        QCOMPARE(form->Chart2->geometry(), QRect(360, 269, 393, 188));
        QVERIFY(!form->horizontalScrollBar()->isVisible());
        QVERIFY(!form->verticalScrollBar()->isVisible());
    }

private:
    WindowsSettingsFilter filter;
    std::unique_ptr<TForm1> form;
    QString expected;
};

QTEST_MAIN(WindowsSettingsTest)
#include "WindowsSettingsTest.moc"
