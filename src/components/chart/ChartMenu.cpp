/*
 * Fills a chart's context menu with image and data commands, shows that menu, and shows or hides
 * the hover text.
 */
#include "ChartMenu.h"

#include "ChartImage.h"

#include <QMenu>
#include <QToolTip>

#include <utility>

void AddChartItems(QMenu& menu, QCustomPlot& chart, std::function<QString()> imageName,
                   std::function<void()> copyData, ChartCommandRunner run)
{
    const auto item = [&](const QString& text, std::function<void()> command) {
        // With the chart as context object, its destruction ends the connection, so no command
        // runs on a dead chart.
        QObject::connect(menu.addAction(text), &QAction::triggered, &chart,
                         [run, command = std::move(command)] { run(command); });
    };
    item(QStringLiteral("Копировать изображение"), [&chart] { CopyChartImage(chart); });
    item(QStringLiteral("Сохранить изображение…"),
         [&chart, imageName = std::move(imageName)] { SaveChartImageAs(chart, imageName()); });
    item(QStringLiteral("Копировать данные"), std::move(copyData));
}

void OpenChartMenu(std::unique_ptr<QMenu> menu, const QPoint& position)
{
    QToolTip::hideText();
    // exec blocks until the menu closes, and a chosen command runs before it returns; only then is
    // the menu destroyed.
    menu->exec(position);
}

void ShowHoverText(QWidget& chart, const QPoint& position, const QString& text)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(position, text, &chart);
}
