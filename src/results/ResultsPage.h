#pragma once

struct TDecision;

// What the view of every tab of the results window offers it: the window
// shows each its section of the decision, and has each write its numbers
// anew when the decimal separator changes.
class ResultsPage {
public:
    virtual ~ResultsPage() = default;
    // Shows its section of the decision at the last click.
    virtual void ShowSection(const TDecision& decision) = 0;
    // Writes the numbers shown again with the current decimal separator,
    // working nothing out again.
    virtual void RewriteNumbers() = 0;
};
