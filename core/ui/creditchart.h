#pragma once
// The credit over a run drawn as a line: one point a round (the credit when
// the round was over), a mark where a round won, lost or paid a bonus, and
// the round under the pointer named in its tooltip. A click on a point
// selects its round. Both games' History windows show it.

#include <QString>
#include <QVector>
#include <QWidget>

namespace core {

class CreditChart : public QWidget {
    Q_OBJECT
public:
    enum class Mark { None, Win, Loss, Bonus };
    struct Point {
        int round = 0;
        long long credit = 0;
        Mark mark = Mark::None;
        QString label;   // what the tooltip says of the round
    };

    explicit CreditChart(QWidget* parent = nullptr);

    // The credit before the first round, then the run's rounds in order.
    void setRun(long long startCredit, QVector<Point> points);
    const QVector<Point>& points() const { return points_; }
    // Where a round's point is drawn, in the widget's coordinates; a null
    // point for a round the chart does not hold.
    QPointF position(int index) const;
    void select(int index);
    int selected() const { return selected_; }

    QSize sizeHint() const override { return {640, 220}; }
    QSize minimumSizeHint() const override { return {240, 120}; }

signals:
    void roundClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF plotArea() const;
    int pointAt(QPointF at) const;
    long long low() const;
    long long high() const;

    long long start_ = 0;
    QVector<Point> points_;
    int selected_ = -1;
};

}  // namespace core
