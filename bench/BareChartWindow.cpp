// The start-up baseline: a window of the main window's size and place that
// holds one QCustomPlot with six empty graphs, as plain as Qt and
// QCustomPlot make it. startup_bench times it against the program.
#include <QApplication>
#include <qcustomplot.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCustomPlot plot;
    plot.setGeometry(26, 96, 806, 511);
    for (int i = 0; i < 6; ++i)
        plot.addGraph();
    plot.show();
    return application.exec();
}
