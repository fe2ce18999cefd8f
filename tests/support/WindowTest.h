#pragma once

#include "WindowFixture.h"

#include <QObject>

#include <memory>
#include <string>

// The life every window test shares: each test function gets a freshly
// opened main window, with the decimal separator its class chooses.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    explicit WindowTest(std::string separator = ",") : separator_(std::move(separator)) {}

    std::unique_ptr<TForm1> form;

protected slots:
    void init();
    void cleanup();

private:
    std::string separator_;
};
