#pragma once

#include "fuzzy/Grade.h"

#include <QObject>
#include <QString>

#include <vector>

// What the last "Расчет" computed: how many alternatives it was to compute,
// the triangle of each one it computed, in order, and the message of the
// failure that stopped it. The window keeps it beside the result chart, so
// that what the results say never depends on what the tables say since.
class TCalculation : public QObject {
    Q_OBJECT

public:
    explicit TCalculation(QObject* parent = nullptr) : QObject(parent) {}

    // Told by the command as it goes: a click begins; the alternative count
    // is read; alternative i is begun; its triangle is computed; the box's
    // message of the failure that stopped it.
    void Start();
    void Expect(int count);
    void Begin(int alternative);
    void Computed(const fuzzy::TGrade& triangle);
    void Fail(const QString& message);
    // Forgets it all, as before the first click: another task took the
    // tables.
    void Clear();

    // Whether "Расчет" was clicked at all.
    bool Run() const { return run_; }
    // Whether every alternative of the count has its triangle; one whose
    // curve failed counts. Places are given only then.
    bool Complete() const;
    // The alternative being computed or drawn when the command stopped; 0
    // before it began one.
    int AtWork() const { return atWork_; }
    // Whether the count was read, and the count.
    bool Counted() const { return counted_; }
    int Expected() const { return expected_; }

    // Alternatives 1 ... Computed(), in order.
    int ComputedCount() const { return int(triangles_.size()); }
    const fuzzy::TGrade& Triangle(int alternative) const;
    fuzzy::Extended Centroid(int alternative) const;
    // The place by centroid, largest first, equal centroids sharing one;
    // 0 while the set is incomplete.
    int Place(int alternative) const;
    const QString& Failure() const { return failure_; }

signals:
    void Changed();

private:
    void Reset(bool run);
    void Update();

    bool run_ = false;
    bool counted_ = false;
    int expected_ = 0;
    int atWork_ = 0;
    std::vector<fuzzy::TGrade> triangles_;
    std::vector<fuzzy::Extended> centroids_;
    std::vector<int> places_;
    QString failure_;
};
