#include "ErrorBox.h"
#include "Unit1.h"
#include "fuzzy/NumberText.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    fuzzy::ReadDecimalSeparator();
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
