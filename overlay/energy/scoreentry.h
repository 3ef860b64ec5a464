#ifndef SCOREENTRY_H
#define SCOREENTRY_H

#include <QDateTime>
#include <QObject>

// One spot-market period with its price and the server's score; the ranking
// among all periods is worked out by ScoreEntries.
class ScoreEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime startDateTime READ startDateTime CONSTANT)
    Q_PROPERTY(QDateTime endDateTime READ endDateTime CONSTANT)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(double weighting READ weighting NOTIFY weightingChanged)
    Q_PROPERTY(double linearWeighting READ linearWeighting WRITE setLinearWeighting NOTIFY linearWeightingChanged)
    Q_PROPERTY(uint ranking READ ranking WRITE setRanking NOTIFY rankingChanged)

public:
    ScoreEntry(const QDateTime &startDateTime, const QDateTime &endDateTime, double value, double weighting,
               QObject *parent = nullptr);

    QDateTime startDateTime() const;
    QDateTime endDateTime() const;
    // The period's market price.
    double value() const;

    // The server's score; the highest is the best period.
    double weighting() const;
    void setWeighting(double weighting);

    // 1 - rank / count: the best period comes closest to 1, the worst is 0.
    double linearWeighting() const;
    void setLinearWeighting(double linearWeighting);

    // 1 for the best period.
    uint ranking() const;
    void setRanking(uint ranking);

signals:
    void valueChanged(double value);
    void weightingChanged(double weighting);
    void linearWeightingChanged(double linearWeighting);
    void rankingChanged(uint ranking);

private:
    QDateTime m_startDateTime;
    QDateTime m_endDateTime;
    double m_value = 0.0;
    double m_weighting = 0.0;
    double m_linearWeighting = 0.0;
    uint m_ranking = 1;
};

#endif // SCOREENTRY_H
