#include "SaveQuestion.h"

#include <QMessageBox>

#include <utility>

namespace {

SaveQuestionRunner& SaveQuestionRunnerInUse()
{
    static SaveQuestionRunner runner;
    return runner;
}

} // namespace

void SetSaveQuestionRunner(SaveQuestionRunner runner)
{
    SaveQuestionRunnerInUse() = std::move(runner);
}

QAbstractButton* AskSaveQuestion(QMessageBox& box)
{
    if (SaveQuestionRunnerInUse())
        return SaveQuestionRunnerInUse()(box);
    box.exec();
    return box.clickedButton();
}
