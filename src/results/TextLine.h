#pragma once

class QLabel;
class QWidget;

// A line of plain text beside the results' tables and charts: wrapped to
// the width it gets and selectable with the mouse, so that it can be copied.
QLabel* MakeTextLine(QWidget* parent);
