/*
 * Turns a window colour number into a Qt colour; red sits in the low byte, so 0x008000 gives green
 * 128.
 */
#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color)
{
    if (color >= 0)
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    switch (color & 0xFF) {
    case clWindowText & 0xFF:
        return QGuiApplication::palette().color(QPalette::WindowText);
    case clBtnFace & 0xFF:
        return QGuiApplication::palette().color(QPalette::Button);
    default:
        return Qt::black;
    }
}
