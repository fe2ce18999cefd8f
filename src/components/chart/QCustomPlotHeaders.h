#pragma once

// qcustomplot.h includes the module header of Qt Print Support, which brings
// every header of Qt Core, Gui, Widgets and Print Support, while it uses
// only the widget, the printer and its engine (what its branch for Qt 4
// includes). Marking the module header as read and including those three
// first leaves out the rest, which was most of the compile time of every
// file that includes this; such files include whatever else of Qt they use.
// Where the module header is guarded otherwise, it is read as before.
#ifndef QT_QTPRINTSUPPORT_MODULE_H
#define QT_QTPRINTSUPPORT_MODULE_H
#endif
#include <QPrintEngine>
#include <QPrinter>
#include <QWidget>
#include <qcustomplot.h>
