/*
 * Asks the question through a seam; by default the button returned belongs to the box, so compare
 * it while the box still exists.
 */
#include "SaveQuestion.h"

#include "DialogSeam.h"

#include <QMessageBox>

#include <utility>

namespace {

using SaveQuestionSeam = TDialogSeam<QAbstractButton*, QMessageBox>;

} // namespace

void SetSaveQuestionRunner(SaveQuestionRunner runner)
{
    SaveQuestionSeam::Set(std::move(runner));
}

QAbstractButton* AskSaveQuestion(QMessageBox& box)
{
    return SaveQuestionSeam::Run(box, [](QMessageBox& shown) {
        shown.exec();
        return shown.clickedButton();
    });
}
