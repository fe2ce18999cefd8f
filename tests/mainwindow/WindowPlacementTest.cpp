#include "support/WindowTest.h"

#include <QGuiApplication>
#include <QScreen>

// Run by CTest on offscreen screens of several sizes: SCREEN_SIZE is the
// screen's ("1024x600"), EXPECTED_PLACE the window's outer top-left there
// ("26,89"), so that a screen configuration that did not take effect fails
// rather than passing on the platform's default screen.
class WindowPlacementTest : public WindowTest {
    Q_OBJECT

private slots:
    void windowOpensWithinTheScreen()
    {
        const QStringList size = qEnvironmentVariable("SCREEN_SIZE").split(u'x');
        const QStringList place = qEnvironmentVariable("EXPECTED_PLACE").split(u',');
        QVERIFY2(size.size() == 2 && place.size() == 2, "SCREEN_SIZE or EXPECTED_PLACE is not set");
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(),
                 QRect(0, 0, size[0].toInt(), size[1].toInt()));
        // The size stays the designed one, whatever the screen.
        QCOMPARE(form->frameGeometry(), QRect(place[0].toInt(), place[1].toInt(), 806, 511));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
