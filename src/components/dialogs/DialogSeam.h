#pragma once

#include <functional>
#include <utility>

// Where a built dialog is run: modally by default, or by a runner a test
// puts in, which reads the dialog and answers it instead, so that no test
// waits for a person. One seam per kind of dialog, each with its answer.
template <class Answer, class Dialog>
class TDialogSeam {
public:
    using Runner = std::function<Answer(Dialog& dialog)>;

    // An empty runner restores the default.
    static void Set(Runner runner) { InUse() = std::move(runner); }

    static Answer Run(Dialog& dialog, Answer (*byDefault)(Dialog& dialog))
    {
        if (InUse())
            return InUse()(dialog);
        return byDefault(dialog);
    }

private:
    static Runner& InUse()
    {
        static Runner runner;
        return runner;
    }
};
