#pragma once

#include <functional>

class QAbstractButton;
class QMessageBox;

// How the question before closing or replacing is asked; the default runs
// the box modally and returns the button clicked (nullptr when it was
// closed otherwise). Tests put in a runner that answers instead. An empty
// runner restores the default.
using SaveQuestionRunner = std::function<QAbstractButton*(QMessageBox& box)>;
void SetSaveQuestionRunner(SaveQuestionRunner runner);

QAbstractButton* AskSaveQuestion(QMessageBox& box);
